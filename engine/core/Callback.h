#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/core/Owner.h"

namespace engine {

// A callback bound to an owner (a component or an object): it runs only while the
// owner exists and its connection has not ended it; otherwise a call does nothing
// and the callback reads as unset. This is the engine's one way for a callback to
// outlive its receiver: listener lists, scene-loaded handlers, main-thread posts and
// tween callbacks all hold their callbacks in this form.
//
//   panel->OnClose = {*this, [this] { Refresh(); }};  // bound to this component
//   action = [] { ... };                              // unbound
//
// Copies are the same callback: ending one ends them all.
template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  template <class F>
  requires(std::is_constructible_v<Function, F> &&
           !std::is_same_v<std::remove_cvref_t<F>, Callback>) Callback(F&& function)
      : Callback(Owner(), Function(std::forward<F>(function))) {}
  Callback(Owner owner, Function function) : function_(std::move(function)) {
    if (function_)
      state_ = std::make_shared<ConnectionState>(std::move(owner));
  }

  // Whether a call would run it (main thread only).
  explicit operator bool() const { return state_ && state_->live(); }
  void operator()(Args... args) const {
    if (*this)
      function_(args...);
  }

  // A handle that ends this callback early.
  Connection connection() const { return Connection(state_); }

 private:
  Function function_;
  std::shared_ptr<ConnectionState> state_;
};

}  // namespace engine
