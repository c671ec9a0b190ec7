#pragma once

// A state of an FsmSystem.
class IState {
 public:
  virtual ~IState() = default;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnPhysicsUpdate() = 0;
  virtual void OnExit() = 0;
};
