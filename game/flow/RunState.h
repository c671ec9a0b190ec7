#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec4.h"
#include "engine/render/LineRenderer.h"

class NPCAI;

// The state of the current run comes in three groups, one per reset, and the fields
// that no reset touches. A new run field goes into the group whose reset it shares;
// its member initialiser is its start value, and the reset writes it again.

// What the run yields for the result panel to pay out. Cleared when a run starts
// and again when it ends, so that nothing a run earned is read after it.
struct RunOutcome {
  float GameTime = 0.0f;  // seconds of flight
  bool ReachEndPos = false;
  int AddStone = 0;
};

// The run's counters. Cleared when a run starts; the end of the run keeps them,
// read by then by the result panel.
struct RunCounters {
  int DeadCount = 0;  // revives offered, not deaths
  int Ranking = 0;
  int CurTaskItemCount = 0;
  int NeedTaskItemCount = 100;
};

// What the set-up chose and spawned in the map scene: the route lines and the lists
// of items and rivals. Cleared when the run ends, as the objects themselves go.
struct RunSpawned {
  engine::Ref<engine::LineRenderer> MainLine;
  engine::Ref<engine::LineRenderer> AuxiliaryLine_1;
  engine::Ref<engine::LineRenderer> AuxiliaryLine_3;
  std::vector<engine::Ref<engine::Transform>> StoneItemList;
  std::vector<engine::Ref<engine::Transform>> SpeedItemList;
  std::vector<engine::Ref<engine::Transform>> BigStoneItemList;
  std::vector<engine::Ref<engine::Transform>> TaskItemList;
  std::vector<engine::Ref<engine::Transform>> HideWeaponList;
  std::vector<engine::Ref<NPCAI>> NPCAIList;
};

// The run as SenceManger holds it. No reset touches the fields of its own: the mode
// is replaced by the next map selection, the bounds, the hero's animator and effects
// by the next set-up, the two actions by the next race panel; `Start` follows the
// race panel (true once shown, false at the run's end).
struct RunState : RunOutcome, RunCounters, RunSpawned {
  int Mode = 1;
  bool Start = false;     // a run is in progress
  engine::Vec4 Boundary;  // min x, min z, max x, max z
  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Ref<engine::GameObject> Effect_Upgrades;
  engine::Ref<engine::GameObject> Effect_qiuck_trave;
  engine::Ref<engine::GameObject> Effect_attck;
  engine::Callback<bool> DashAction;
  engine::Callback<> MoveEndPos;

  // Each group as a whole, for its reset: `Outcome() = {};`.
  RunOutcome& Outcome() { return *this; }
  RunCounters& Counters() { return *this; }
  RunSpawned& Spawned() { return *this; }
};
