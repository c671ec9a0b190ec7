#pragma once

#include <map>
#include <memory>

#include "game/extras/ACTION_ID.h"
#include "game/extras/IState.h"

// A state machine with one state per action id. Its owner adds the states, switches
// to a first one and forwards its per-frame and per-physics-step calls.
class FsmSystem {
 public:
  virtual ~FsmSystem() = default;

  ACTION_ID NextStateID() const { return _nextStateID; }
  ACTION_ID CurrentStateID() const { return _currentStateID; }
  IState* CurrentState() const { return _currentState.get(); }

  // Replaces a state already under that id; the current state stays until the next switch.
  void AddState(ACTION_ID stateId, std::shared_ptr<IState> state);
  // Exits the current state and enters the one under the id, even when it is the
  // current id. Throws std::out_of_range for an id with no state, after the exit.
  void SwitchState(ACTION_ID stateID);
  void SetNextStateID(ACTION_ID stateID);

  // Before the first switch there is no state to forward to, and nothing happens.
  virtual void OnUpdate();
  virtual void OnPhysicsUpdate();

  std::map<ACTION_ID, std::shared_ptr<IState>> statesDict;

 private:
  ACTION_ID _nextStateID = ACTION_ID::Null;
  ACTION_ID _currentStateID = ACTION_ID::Null;
  std::shared_ptr<IState> _currentState;
};
