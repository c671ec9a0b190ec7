#include "engine/sdk/SignInService.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

struct State {
  SignInService::Config config;
  bool initialized = false;
  int count = 0;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void SignInService::initialize(const Config& config) {
  state().config = config;
  state().initialized = true;
  ++state().count;
  // The client token is a secret: it is never written to the log.
  Log::info("sign-in service initialised for client ",
            config.clientId.empty() ? "(none)" : config.clientId);
}

bool SignInService::initialized() {
  return state().initialized;
}
const SignInService::Config& SignInService::config() {
  return state().config;
}
int SignInService::initializeCount() {
  return state().count;
}
void SignInService::resetForTests() {
  state() = State{};
}

}  // namespace engine
