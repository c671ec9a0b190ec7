#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed sign-in call: the service's code and its message.
class SignInError : public std::runtime_error {
 public:
  // The player closed the sign-in screen without signing in.
  static constexpr int kCancelled = 80002;
  // A call before the service was initialised.
  static constexpr int kNotInitialized = 80001;
  // The signed-in account could not be kept on this device.
  static constexpr int kNotKept = 80003;

  SignInError(int code, const std::string& message)
      : std::runtime_error(message), code_(code), message_(message) {}

  int code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  int code_;
  std::string message_;
};

}  // namespace engine
