#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class GameObject;
class Component;
class Transform;

// Shared flag that is true while an object or component exists.
using Liveness = std::shared_ptr<bool>;

const Liveness& livenessOf(const GameObject* object);
const Liveness& livenessOf(const Component* component);
const Liveness& livenessOf(const Transform* transform);

class MissingReference : public std::runtime_error {
 public:
  MissingReference() : std::runtime_error("the referenced object has been destroyed") {}
};

// A non-owning reference to an engine object that reads as empty once the
// object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target)
      alive_ = livenessOf(target);
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p)
      throw MissingReference();
    return *p;
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    target_ = nullptr;
    alive_.reset();
  }

  // Typed view of the same target; empty when the target is not a U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // The same reference (one object, living or not), told without reading its liveness.
  bool isSameAs(const Ref& other) const {
    return target_ == other.target_ && alive_ == other.alive_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* target_ = nullptr;
  Liveness alive_;
};

}  // namespace engine
