#pragma once

#include "engine/core/Component.h"
#include "game/foundation/HandlerList.h"

// The per-frame hub's component: every frame it calls the callbacks registered with
// it, and it hosts the routines started through MonoMgr. Its object survives scene
// loads.
class MonoModule : public engine::Component {
  ENGINE_COMPONENT(MonoModule)
 public:
  // A callback added twice is called twice per frame; removing takes out the one
  // added last.
  HandlerList<> MonoEvent;

  template <class Receiver, class Owner>
  void AddEvent(Receiver* receiver, void (Owner::*method)()) {
    MonoEvent.subscribe(receiver, method);
  }
  void AddEvent(void (*function)()) { MonoEvent.subscribe(function); }
  template <class Receiver, class Owner>
  void RemoveEvent(Receiver* receiver, void (Owner::*method)()) {
    MonoEvent.unsubscribe(receiver, method);
  }
  void RemoveEvent(void (*function)()) { MonoEvent.unsubscribe(function); }

 protected:
  void start() override;
  // Callbacks changed during the pass count from the next frame; one that fails ends
  // the pass for that frame.
  void update() override;
  void onApplicationQuit() override;
};
