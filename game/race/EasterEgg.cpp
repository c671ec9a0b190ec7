/*
 * Turns one hit into a burst of stones thrown by several chains running at once. OnBeingHit sets
 * the shared count and starts the chains; each CreateStoneItem takes one from the count and throws
 * a stone, and the end of that throw sends the stone homing and calls CreateStoneItem again. The
 * egg is destroyed only when a chain finds the count at zero.
 */
#include "game/race/EasterEgg.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/flow/SenceManger.h"
#include "game/race/BattlePanel.h"
#include "game/race/StoneItem.h"

void EasterEgg::OnBeingHit(BattlePanel& battlePanel) {
  // A second hit would refill the count and start ten more chains.
  if (IsKill)
    return;
  _battlePanel = battlePanel;
  IsKill = true;
  _createCount = kStones;
  for (int i = 0; i < kChains; ++i)
    CreateStoneItem();
}

void EasterEgg::CreateStoneItem() {
  if (_createCount <= 0) {
    engine::GameObject::destroy(gameObject());
    return;
  }
  --_createCount;
  SenceManger& flow = SenceManger::Instance();
  engine::GameObject& stone =
      engine::Resources::instantiate("Prefabs/Item/StoneItem", &flow.ItemRoot->transform());
  const engine::Vec3 origin = transform().position();
  stone.transform().setPosition(origin);
  float a = engine::Random::range(5.0f, 15.0f);
  float b = engine::Random::range(-5.0f, 5.0f);
  float c = engine::Random::range(-5.0f, 5.0f);
  float duration = engine::Random::range(0.1f, 0.2f);
  // The egg, the stone and the panel can each go before the tween ends, so the callback holds
  // references it can test instead of a bare this.
  engine::Ref<EasterEgg> self(this);
  engine::Ref<StoneItem> item(stone.getComponent<StoneItem>());
  engine::Ref<BattlePanel> panel = _battlePanel;
  // Linked to the stone: a run cleared mid-flight takes the tween, and its chain ends.
  engine::Tween::move(stone.transform(), origin + engine::Vec3{b, a, c}, duration)
      .onComplete([self, item, panel] {
        if (item) {
          if (BattlePanel* battle = panel.get())
            item->AddCurrencyAction = {*battle, [battle] { battle->OnAddCurrencyAction(); }};
          item->HomeTo(SenceManger::Instance().WeaponRB->transform());
        }
        // Once the count is spent the first chain removes the egg; the others end here.
        if (self)
          self->CreateStoneItem();
      });
}
