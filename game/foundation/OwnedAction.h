#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A callback that a component installs on a longer-lived object. It belongs to
// that component: once the component is destroyed the callback reads as unset and
// calling it does nothing, so a closed panel is never called back.
template <class... Args>
class OwnedAction {
 public:
  OwnedAction() = default;

  void Set(const engine::Component& owner, std::function<void(Args...)> action) {
    owner_ = engine::livenessOf(&owner);
    action_ = std::move(action);
  }
  void Clear() {
    owner_.reset();
    action_ = nullptr;
  }

  explicit operator bool() const { return action_ && owner_ && *owner_; }

  void operator()(Args... args) const {
    if (*this)
      action_(std::forward<Args>(args)...);
  }

 private:
  engine::Liveness owner_;
  std::function<void(Args...)> action_;
};
