#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/SignInUser.h"
#include "engine/tasks/Routine.h"

namespace engine {

// One call to the sign-in service, awaited by a routine:
//   std::optional<SignInUser> user = co_await SignInService::currentUser();
// The await gives the account (none when the call found no account) or throws
// SignInError. The service may complete the call from any thread; the routine
// always resumes on the main thread, at a routine step.
class SignInCall {
 public:
  struct State;

  // The service's end of the call.
  class Completer {
   public:
    // Safe from any thread; only the first outcome counts.
    void succeed(std::optional<SignInUser> user) const;
    void fail(int code, std::string message) const;

   private:
    friend class SignInCall;
    explicit Completer(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  // A call and the completer that ends it.
  static std::pair<SignInCall, Completer> create();

  // Main thread: whether the outcome has arrived.
  bool done() const;

  bool await_ready() const { return done(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
  std::optional<SignInUser> await_resume();

 private:
  explicit SignInCall(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

}  // namespace engine
