/*
 * Lets a routine await a sign-in that may finish on another thread. The call and its Completer
 * share one State: the completer posts the outcome to the main thread, and the waiting routine
 * resumes once done is set.
 */
#include "engine/sdk/SignInCall.h"

#include <atomic>

#include "engine/sdk/SignInError.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Routines.h"

namespace engine {

struct SignInCall::State {
  // Read and written on the main thread only: outcomes travel there first.
  bool done = false;
  std::optional<SignInUser> user;
  int errorCode = 0;
  std::string errorMessage;
  // Set by whichever thread completes first.
  std::atomic<bool> claimed{false};
};

std::pair<SignInCall, SignInCall::Completer> SignInCall::create() {
  auto state = std::make_shared<State>();
  return {SignInCall(state), Completer(state)};
}

void SignInCall::Completer::succeed(std::optional<SignInUser> user) const {
  // exchange returns the previous value, so only the first succeed or fail gets through; later
  // ones are ignored.
  if (state_->claimed.exchange(true))
    return;
  // The task holds its own reference to the state, so the outcome has a place to go even if call
  // and completer are gone.
  MainThread::post([state = state_, user = std::move(user)]() mutable {
    state->user = std::move(user);
    state->done = true;
  });
}

void SignInCall::Completer::fail(int code, std::string message) const {
  if (state_->claimed.exchange(true))
    return;
  MainThread::post([state = state_, code, message = std::move(message)]() mutable {
    state->errorCode = code;
    state->errorMessage = std::move(message);
    state->done = true;
  });
}

bool SignInCall::done() const {
  return state_->done;
}

void SignInCall::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
  Routines::Wait wait;
  wait.kind = Routines::Wait::Kind::Condition;
  wait.condition = [state = state_] { return state->done; };
  Routines::current().suspend(handle, std::move(wait));
}

std::optional<SignInUser> SignInCall::await_resume() {
  // Zero means success, so fail() needs a nonzero code to raise the error here.
  if (state_->errorCode != 0)
    throw SignInError(state_->errorCode, state_->errorMessage);
  return state_->user;
}

}  // namespace engine
