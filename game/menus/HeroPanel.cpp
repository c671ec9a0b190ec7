/*
 * Shows one hero at a time and lets the player browse, unlock, equip and strengthen. The browsed
 * hero is kept apart from the equipped one in the user data, and a click on a slot changes just
 * the former. Refresh redraws everything from the config and also stores the two prices that the
 * next purchase will charge, so it has to run after a change of hero or level. Unlocking and
 * equipping go through OwnedItemFlow, while strengthening is handled here.
 */
#include "game/menus/HeroPanel.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/data/ConfigManger.h"
#include "game/data/StatID.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/MessageManager.h"
#include "game/menus/OwnedItemFlow.h"
#include "game/menus/SlotLock.h"

namespace ui = engine::ui;

namespace {

// The lobby header reads the equipped hero's level and name from it.
void PublishCurrency() {
  auto& handlers = MessageManager::Instance().OnUpdateCurrencyMessageHandler;
  if (!handlers.empty())
    handlers.publish();
}

// The lobby header shows the equipped hero; a video unlock shows no tip.
const OwnedItemFlow::Kind kHeroes{&ConfigManger::UnlockHeroData, &UserData::CurHeroID,
                                  &PublishCurrency, false};

}  // namespace

void HeroPanel::start() {
  ConfigManger& config = ConfigManger::Instance();
  // The row count serves as the top level, which holds as long as the ladder's levels run from 1
  // without gaps.
  _maxLv = static_cast<int>(config.Table.TbLingmai().DataList().size());
  _curHeroID = config.UserData.CurHeroID;
  Refresh();
}

void HeroPanel::Refresh() {
  ConfigManger& config = ConfigManger::Instance();
  const HeroData* hero = config.GetHeroData(_curHeroID);
  const auto& row = config.Table.TbHero().Get(_curHeroID);
  // A hero not yet owned has no saved data and is shown at level 1 with zero bonuses.
  int level = hero ? hero->Lv : 1;

  const int values[4] = {hero ? hero->Property_1 : 0, hero ? hero->Property_2 : 0,
                         hero ? hero->Property_3 : 0, hero ? hero->Property_4 : 0};
  const char* prefixes[4] = {"灵力+", "速度+", "加速度+", "加速延时+"};
  for (int i = 0; i < 4; ++i)
    TxtValue_[i + 1]->setText(prefixes[i] + std::to_string(values[i]) + "%");

  const auto& ladder = config.Table.TbLingmai();
  const auto& current = ladder.Get(level);
  // The upgrade price sits on the row of the level being bought, so level 4 reads row 5. At the
  // top the current row is used again, because a lookup one higher would have no row.
  const auto& next = ladder.Get(level < _maxLv ? level + 1 : level);
  _needUnlockMoney = row.Price;
  _needUpgradeMoney = next.Price;
  TxtUnLockCount->setText("x" + std::to_string(_needUnlockMoney));
  TxtStrengthenCount->setText("x" + std::to_string(_needUpgradeMoney));
  TxtName->setText(row.Name);
  TxtLv->setText(current.Name + "·" + current.Stage);
  ImageHero->setSprite("UI/Role/Hero_" + std::to_string(_curHeroID));

  OwnedItemFlow::ShowButtons({*BtnStrengthen, *BtnReplace, *BtnUnLock, *BtnUnLock2},
                             hero != nullptr, _curHeroID == config.UserData.CurHeroID, row.Price);

  // Ten levels make one turn of the gauge; the top level shows it full.
  float fill = level == _maxLv ? 1.0f : static_cast<float>(level % 10) / 10.0f;
  // Level 7 fills 0.7 and level 13 fills 0.3. A multiple of ten starts the next turn empty, unless
  // it is the top level.
  SpiritualPower->setFillAmount(fill);

  for (int i = BtnComItem_.First(); i <= BtnComItem_.Last(); ++i) {
    BtnComItem_[i].Child("Selected").setActive(i == _curHeroID);
    SlotLock::Show(BtnComItem_[i], config.GetHeroData(i) == nullptr);
  }
}

void HeroPanel::OnClick(const std::string& btnName, ui::Button* button) {
  UIPanelBase::OnClick(btnName, button);
  if (btnName == BtnStrengthen.Name()) {
    Strengthen();
  } else if (btnName == BtnReplace.Name()) {
    OwnedItemFlow::Replace(kHeroes, *this, _curHeroID);
  } else if (btnName == BtnUnLock.Name()) {
    OwnedItemFlow::AskUnlockVideo(kHeroes, *this, _curHeroID);
  } else if (btnName == BtnUnLock2.Name()) {
    OwnedItemFlow::UnlockByPrice(kHeroes, *this, _curHeroID, _needUnlockMoney);
  } else {
    for (int i = BtnComItem_.First(); i <= BtnComItem_.Last(); ++i) {
      if (btnName == BtnComItem_[i].Name()) {
        _curHeroID = i;
        Refresh();
      }
    }
  }
}

void HeroPanel::Strengthen() {
  ConfigManger& config = ConfigManger::Instance();
  const HeroData* hero = config.GetHeroData(_curHeroID);
  // The ladder has no row above the top: strengthening there would charge the top
  // row's price again for a level that cannot exist.
  if (hero && hero->Lv >= _maxLv) {
    GameUtil::ShowTips("等级已满");
    return;
  }
  // Payment comes before any change, so a refused charge leaves level and stats as they were.
  if (!SenceManger::Instance().MinusMoney(_needUpgradeMoney))
    return;
  // One level, and one point on one of the four hero stats.
  constexpr int kPoints = 1;
  // The upper bound of the range is exclusive, hence the + 1 that lets the last hero stat be
  // drawn.
  int statID = engine::Random::range(StatID::FirstHeroStat, StatID::LastHeroStat + 1);
  std::string tip =
      config.Table.TbProperty().Get(statID).Name + "+" + std::to_string(kPoints) + "%";
  config.AddHeroLv(_curHeroID, 1, statID, kPoints);
  config.SaveJson();
  Refresh();
  GameUtil::ShowTips(tip);
  // The lobby header shows the equipped hero's level and redraws on this message, so without it
  // the old level would stay there.
  PublishCurrency();
}
