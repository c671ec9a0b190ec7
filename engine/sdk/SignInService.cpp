/*
 * Answers sign-in calls from a local account file and, for an interactive sign-in, through a
 * dialog. currentUser() settles its call before returning it, while loginWithStore() leaves a
 * completer in the shared state until dialogClosed() ends all the waiting calls with one outcome.
 * initialize() has to run first, or both calls fail with kNotInitialized. The account file is
 * loaded afresh for each lookup or sign-in, so no copy of the accounts is kept in the state.
 */
#include "engine/sdk/SignInService.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/sdk/SignInAccounts.h"
#include "engine/sdk/SignInDialog.h"
#include "engine/sdk/SignInError.h"

namespace engine {

namespace {

// One instance serves the whole process. No lock guards it, so the service's functions belong on
// one thread.
struct State {
  SignInService::Config config;
  bool initialized = false;
  int count = 0;
  // The setting keeps its value after use; this flag is what limits the failure to one call.
  bool injectedFailureUsed = false;
  Ref<SignInDialog> dialog;
  // Every interactive call made while the dialog is open ends with it.
  std::vector<SignInCall::Completer> waiting;
};

State& state() {
  static State s;
  return s;
}

SignInUser userOf(const SignInAccounts::Account& account) {
  SignInUser user;
  user.objectId = account.objectId;
  user.attributes["nickname"] = account.nickname;
  user.attributes["avatar"] = account.avatar;
  return user;
}

// Prefers the current account, then the last one in the list, and otherwise makes up a name. The
// remainder lies in 0 to 8999, so the number has four digits: a draw of 9005 leaves 5 and gives
// "玩家1005".
std::string suggestedNickname() {
  SignInAccounts accounts = SignInAccounts::load(SignInService::accountsFile());
  if (const auto* current = accounts.current())
    return current->nickname;
  if (!accounts.accounts().empty())
    return accounts.accounts().back().nickname;
  std::random_device source;
  return "玩家" + std::to_string(1000 + source() % 9000);
}

// The account of the nickname becomes the device's current one.
SignInUser signInAs(const std::string& nickname) {
  SignInAccounts accounts = SignInAccounts::load(SignInService::accountsFile());
  SignInUser user = userOf(accounts.signIn(nickname));
  accounts.save(SignInService::accountsFile());
  return user;
}

void dialogClosed(std::optional<std::string> nickname) {
  std::vector<SignInCall::Completer> waiting;
  // The list and the dialog reference are cleared before any call is ended, so a sign-in started
  // in response opens a new dialog and joins a new list.
  waiting.swap(state().waiting);
  state().dialog.reset();
  if (!nickname) {
    for (const auto& call : waiting)
      call.fail(SignInError::kCancelled, "the player cancelled the sign-in");
    return;
  }
  // Loading or saving the accounts may throw, and the waiting calls must still end. Because the
  // first outcome of a call counts, the failures below cannot replace a success already given.
  try {
    SignInUser user = signInAs(*nickname);
    for (const auto& call : waiting)
      call.succeed(user);
  } catch (const std::exception& e) {
    for (const auto& call : waiting)
      call.fail(SignInError::kNotKept, std::string("the account could not be kept: ") + e.what());
  }
}

bool failInjected(const SignInCall::Completer& call) {
  int code = Settings::getInt("signin.failNextCode", 0);
  if (code == 0 || state().injectedFailureUsed)
    return false;
  state().injectedFailureUsed = true;
  call.fail(code, Settings::getString("signin.failNextMessage", "sign-in failed"));
  return true;
}

bool failUninitialised(const SignInCall::Completer& call) {
  if (state().initialized)
    return false;
  call.fail(SignInError::kNotInitialized, "the sign-in service is not initialised");
  return true;
}

}  // namespace

void SignInService::initialize(const Config& config) {
  // A repeated call replaces the whole configuration and raises the count; waiting calls and an
  // open dialog are left alone.
  state().config = config;
  state().initialized = true;
  ++state().count;
  // The client id and token identify the game at the store: neither is logged.
  Log::info("sign-in service initialised",
            config.region == Region::MainlandChina ? " (mainland China)" : " (global)");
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

SignInCall SignInService::currentUser() {
  auto [call, completer] = SignInCall::create();
  if (failUninitialised(completer))
    return call;
  SignInAccounts accounts = SignInAccounts::load(accountsFile());
  if (const auto* account = accounts.current())
    completer.succeed(userOf(*account));
  else
    completer.succeed(std::nullopt);
  return call;
}

SignInCall SignInService::loginWithStore(const std::vector<std::string>& /*permissions*/) {
  auto [call, completer] = SignInCall::create();
  // The order matters: a call made before initialisation does not use up the injected failure.
  // When either check returns true the call has already ended and is returned as it is.
  if (failUninitialised(completer) || failInjected(completer))
    return call;
  // Queued whether or not a dialog is open. With one open, the second caller's nickname suggestion
  // is not computed and both calls get the same result.
  state().waiting.push_back(completer);
  if (!state().dialog)
    state().dialog = SignInDialog::open(suggestedNickname(), dialogClosed);
  return call;
}

SignInDialog* SignInService::openDialog() {
  return state().dialog.get();
}

std::filesystem::path SignInService::accountsFile() {
  return Paths::persistentData() / "signin_accounts.json";
}

void SignInService::resetForTests() {
  state() = State{};
}

}  // namespace engine
