/*
 * Adds the race's component types to the registry one by one, then hooks the run set-up into the
 * scene flow, so a single call makes both available.
 */
#include "game/race/RaceComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/race/BattlePanel.h"
#include "game/race/CheckCollision.h"
#include "game/race/DashRadialBlur.h"
#include "game/race/EasterEgg.h"
#include "game/race/Empty4Raycast.h"
#include "game/race/EnergyItem.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/JoyStick.h"
#include "game/race/NPCAI.h"
#include "game/race/RunSetUp.h"
#include "game/race/SpeedItem.h"
#include "game/race/StoneItem.h"
#include "game/race/TaskCameraPivot.h"
#include "game/race/TaskItem.h"

void RegisterRaceComponents(engine::ComponentRegistry& registry) {
  registry.add<NPCAI>();
  registry.add<CheckCollision>();
  registry.add<StoneItem>();
  registry.add<EnergyItem>();
  registry.add<SpeedItem>();
  registry.add<HiddenWeapon>();
  registry.add<TaskItem>();
  registry.add<EasterEgg>();
  registry.add<BattlePanel>();
  registry.add<JoyStick>();
  registry.add<Empty4Raycast>();
  registry.add<DashRadialBlur>();
  registry.add<TaskCameraPivot>();
  // RunSetUp is not a component, so it goes to SenceManger as a function pointer instead of into
  // the registry.
  RunSetUp::Register();
}
