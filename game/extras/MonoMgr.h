#pragma once

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "game/extras/MonoModule.h"
#include "game/foundation/SingletonBase.h"

// A per-frame callback and a host for routines for code that is no component: it
// forwards to a MonoModule it finds in the loaded scenes, or makes, when first
// reached. After DestroyRef, or once the module is gone, every forwarding call
// throws std::logic_error.
class MonoMgr : public SingletonBase<MonoMgr> {
 public:
  MonoMgr();

  template <class Receiver, class Owner>
  void AddEvent(Receiver* receiver, void (Owner::*method)()) {
    Module().AddEvent(receiver, method);
  }
  void AddEvent(void (*function)()) { Module().AddEvent(function); }
  template <class Receiver, class Owner>
  void RemoveEvent(Receiver* receiver, void (Owner::*method)()) {
    Module().RemoveEvent(receiver, method);
  }
  void RemoveEvent(void (*function)()) { Module().RemoveEvent(function); }

  // Starts the routine on the module's object. The routine object, once started,
  // still names it, so it can be stopped by the routine or by the handle.
  engine::RoutineHandle StartCoroutine(engine::Routine& routine);
  engine::RoutineHandle StartCoroutine(engine::Routine&& routine);
  void StopCoroutine(const engine::Routine& routine);
  void StopCoroutine(const engine::RoutineHandle& routine);
  void StopAllCoroutine();

  void DestroyRef();

 private:
  MonoModule& Module() const;
  static MonoModule* FindModule();

  engine::Ref<MonoModule> _monoModule;
};
