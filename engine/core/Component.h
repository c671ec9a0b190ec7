#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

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

// The per-frame hooks a component type may override. The world keeps one list per
// hook and puts a component only on the lists of the hooks its type overrides, and
// only while it has started, is active and enabled and not idle there, so that a
// component without an update, or one that is switched off, costs nothing per frame.
namespace hooks {
inline constexpr std::uint8_t kFixedUpdate = 1;
inline constexpr std::uint8_t kUpdate = 2;
inline constexpr std::uint8_t kLateUpdate = 4;
inline constexpr std::uint8_t kAll = kFixedUpdate | kUpdate | kLateUpdate;
}  // namespace hooks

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
  Transform& transform() const { return *transform_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }
  bool destroyRequested() const { return destroyRequested_; }
  const Liveness& liveness() const { return alive_; }

  template <class T>
  T* getComponent() const;
  // The per-frame hooks the world calls on this one (hooks::k...).
  std::uint8_t hooks() const { return hooks_; }
  // The hooks this one has asked to be left out of while it has nothing to do there.
  std::uint8_t idleHooks() const { return idleHooks_; }
  // The hooks whose lists it stands on now: hooks() less the idle ones while it
  // has started, is active and enabled and not on its way out; none otherwise.
  std::uint8_t listedHooks() const { return listedHooks_; }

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
  // Leaves (or rejoins) the calls of the given per-frame hooks while this component
  // has nothing to do in them, so that an idle one costs nothing per frame or step.
  // It keeps its place in each hook's order: rejoining during the very loop of a
  // hook, it is called there when its place is still ahead.
  void setHooksIdle(std::uint8_t hooks, bool idle);

 public:
  virtual void onTriggerEnter(Collider& /*other*/) {}

 private:
  friend class World;
  friend class GameObject;
  template <class T, class... Args>
  friend std::unique_ptr<T> makeComponent(Args&&... args);

  GameObject* owner_ = nullptr;
  Transform* transform_ = nullptr;  // the owner's, kept here to spare a hop on hot paths
  // Made any other way than through makeComponent, a component gets every hook.
  std::uint8_t hooks_ = hooks::kAll;
  std::uint8_t idleHooks_ = 0;
  std::uint8_t listedHooks_ = 0;  // the world's lists it stands on
  Liveness alive_;
  // Place in the order components were added: the order of every hook's calls.
  std::uint64_t order_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // onEnable ran without a matching onDisable
  bool started_ = false;
  bool destroyRequested_ = false;
};

// The per-frame hooks that T or one of its bases between it and Component
// overrides, read from T's declarations: an override declared in a class names
// that class in its member pointer's type, an inherited default names Component.
template <class T>
constexpr std::uint8_t overriddenHooks() {
  static_assert(std::is_base_of_v<Component, T>);
  if constexpr (std::is_final_v<T>) {
    return hooks::kAll;  // no class may derive from it to look inside
  } else {
    // Derived from T, so that it may name T's protected hooks.
    struct Inspect : T {
      static constexpr std::uint8_t mask() {
        using Default = void (Component::*)();
        std::uint8_t m = 0;
        if (!std::is_same_v<decltype(&Inspect::fixedUpdate), Default>)
          m |= hooks::kFixedUpdate;
        if (!std::is_same_v<decltype(&Inspect::update), Default>)
          m |= hooks::kUpdate;
        if (!std::is_same_v<decltype(&Inspect::lateUpdate), Default>)
          m |= hooks::kLateUpdate;
        return m;
      }
    };
    return Inspect::mask();
  }
}

// A new component of type T that the world calls only for the hooks T overrides.
template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->hooks_ = overriddenHooks<T>();
  return component;
}

}  // namespace engine
