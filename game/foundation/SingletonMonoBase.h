#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/SingletonRegistry.h"

// Base of the managers that live on a scene object. The component registers itself
// when the engine creates it (the last one created wins) and is never created on
// demand. The slot is a Ref, so once the registered component is destroyed
// Instance() gives null rather than a dangling pointer.
template <class T>
class SingletonMonoBase : public engine::Component {
 public:
  static T* Instance() { return slot().get(); }

  // Tests only: forgets the registered component.
  static void ResetForTests() { slot().reset(); }

 protected:
  // Subclasses that need their own creation step must call this first.
  void awake() override {
    slot() = engine::Ref<T>(static_cast<T*>(this));
    SingletonRegistry::remember(&ResetForTests);
  }

 private:
  static engine::Ref<T>& slot() {
    static engine::Ref<T> instance;
    return instance;
  }
};
