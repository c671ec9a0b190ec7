#pragma once

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Fields;

// Declares the type name under which a component class is registered and written.
#define ENGINE_COMPONENT(Type)                    \
 public:                                          \
  static constexpr const char* kTypeName = #Type; \
  const char* typeName() const override {         \
    return kTypeName;                             \
  }

// A behaviour attached to an object. The engine calls the hooks:
//   awake       when created (the object is active for the first time)
//   onEnable    when it becomes active and enabled; onDisable the reverse
//   start       once, before its first frame and physics step
//   fixedUpdate every physics step; update every frame; lateUpdate after all updates
//   onTriggerEnter when a collider enters a trigger on this object (or this one enters)
//   onDestroy   when destroyed (at the end of the frame of the request)
//   onApplicationQuit  when the main loop ends, on every active and enabled one
class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual const char* typeName() const { return "Component"; }
  // Reads or writes the fields that templates and clones carry.
  virtual void serialize(Fields& fields);

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }
  bool destroyRequested() const { return destroyRequested_; }
  const Liveness& liveness() const { return alive_; }

  template <class T>
  T* getComponent() const;

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDestroy() {}
  virtual void onApplicationQuit() {}

 public:
  virtual void onTriggerEnter(Collider& /*other*/) {}

 private:
  friend class World;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  Liveness alive_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran without a matching onDisable
  bool started_ = false;
  bool destroyRequested_ = false;
};

}  // namespace engine
