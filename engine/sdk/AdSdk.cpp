#include "engine/sdk/AdSdk.h"

#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {

struct State {
  AdConfig config;
  bool initialized = false;
  std::mutex mutex;  // guards the outcome below, written by the service's thread
  bool started = false;
  std::string startError = "the service has not started";
  std::thread worker;

  ~State() { join(); }
  void join() {
    if (worker.joinable())
      worker.join();
  }
};

State& state() {
  static State s;
  return s;
}

// "ads.initError": true fails the start with a stock message, a text fails it with
// that text; false or an empty text lets it start.
std::string injectedStartError() {
  if (Settings::getJson("ads.initError").isBool())
    return Settings::getBool("ads.initError", false) ? "the service refused to start" : "";
  return Settings::getString("ads.initError", "");
}

std::string startProblem() {
  if (!state().initialized)
    return "start before init";
  if (state().config.appId.empty())
    return "no app id";
  return injectedStartError();
}

}  // namespace

void AdSdk::init(const AdConfig& config) {
  state().config = config;
  state().initialized = true;
  // The app id belongs to the advertising account: it is not logged.
  Log::info("rewarded-video service initialised for \"", config.appName, "\"",
            config.useMediation ? " with mediation" : "");
}

void AdSdk::start(StartCallback callback) {
  State& s = state();
  s.join();
  std::string problem = startProblem();
  {
    std::lock_guard lock(s.mutex);
    s.started = problem.empty();
    s.startError = problem;
  }
  s.worker = std::thread([problem, callback = std::move(callback)] {
    if (callback)
      callback(problem.empty(), problem.empty() ? "success" : problem);
  });
}

bool AdSdk::started() {
  std::lock_guard lock(state().mutex);
  return state().started;
}

std::string AdSdk::startError() {
  std::lock_guard lock(state().mutex);
  return state().startError;
}

const AdConfig& AdSdk::config() {
  return state().config;
}

void AdSdk::waitUntilStarted() {
  state().join();
}

void AdSdk::resetForTests() {
  State& s = state();
  s.join();
  s.config = AdConfig{};
  s.initialized = false;
  std::lock_guard lock(s.mutex);
  s.started = false;
  s.startError = "the service has not started";
}

}  // namespace engine
