#include "game/extras/FsmSystem.h"

#include <stdexcept>
#include <string>

void FsmSystem::AddState(ACTION_ID stateId, std::shared_ptr<IState> state) {
  statesDict[stateId] = std::move(state);
}

void FsmSystem::SwitchState(ACTION_ID stateID) {
  if (_currentState)
    _currentState->OnExit();
  // After the exit, before the enter: a next id asked for in the old state's exit is
  // dropped, one asked for in the new state's enter survives.
  _nextStateID = ACTION_ID::Null;
  _currentStateID = stateID;
  auto it = statesDict.find(stateID);
  if (it == statesDict.end()) {
    throw std::out_of_range("no state for action id " +
                            std::to_string(static_cast<std::int32_t>(stateID)));
  }
  _currentState = it->second;
  if (_currentState)
    _currentState->OnEnter();
}

void FsmSystem::SetNextStateID(ACTION_ID stateID) {
  _nextStateID = stateID;
}

void FsmSystem::OnUpdate() {
  if (_currentState)
    _currentState->OnUpdate();
}

void FsmSystem::OnPhysicsUpdate() {
  if (_currentState)
    _currentState->OnPhysicsUpdate();
}
