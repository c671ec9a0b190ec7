#pragma once

#include "game/extras/IState.h"

class FsmSystem;

// A state that does nothing until a derived state overrides what it needs.
class VState : public IState {
 public:
  void OnEnter() override {}
  void OnExit() override {}
  void OnPhysicsUpdate() override {}
  void OnUpdate() override {}

  // The machine this state belongs to; set by the owner that builds the states.
  ::FsmSystem* FsmSystem = nullptr;
};
