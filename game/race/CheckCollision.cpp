/*
 * Reacts to what enters the trigger of its object, telling the player from a rival by the "Player"
 * tag. A speed item leaves the shared list, is destroyed and boosts whoever touched it; the end
 * marker counts for the player alone. The player's side goes through the flow's callbacks, a
 * rival's straight into its boost fields.
 */
#include "game/race/CheckCollision.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/flow/SenceManger.h"
#include "game/race/NPCAI.h"

void CheckCollision::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& entering = other.gameObject();
  SenceManger& flow = SenceManger::Instance();
  const bool isPlayer = gameObject().compareTag("Player");
  if (entering.name() == "SpeedItem") {
    auto& list = flow.SpeedItemList;
    // Unlisted before it is destroyed, so SpeedItemList keeps no entry for a pick-up that is gone.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const engine::Ref<engine::Transform>& t) {
                                return t.get() == &entering.transform();
                              }),
               list.end());
    engine::GameObject::destroy(entering);
    if (isPlayer) {
      if (flow.DashAction)
        flow.DashAction(true);
    } else if (auto* rival = gameObject().getComponent<NPCAI>()) {
      rival->addSpeed = rival->addSpeedMax;
      rival->addSpeedTime = 0.5f;
    }
    return;
  }
  if (entering.name() == "EndPos" && isPlayer && flow.MoveEndPos)
    flow.MoveEndPos();
}
