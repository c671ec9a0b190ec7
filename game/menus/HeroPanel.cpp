#include "game/menus/HeroPanel.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/MessageManager.h"
#include "game/menus/SlotLock.h"

namespace ui = engine::ui;

namespace {

// The lobby header reads the equipped hero's level and name from it.
void PublishCurrency() {
  auto& handlers = MessageManager::Instance().OnUpdateCurrencyMessageHandler;
  if (!handlers.empty())
    handlers.publish();
}

}  // namespace

void HeroPanel::start() {
  ConfigManger& config = ConfigManger::Instance();
  _maxLv = static_cast<int>(config.Table.TbLingmai().DataList().size());
  _curHeroID = config.UserData.CurHeroID;
  Refresh();
}

void HeroPanel::Refresh() {
  ConfigManger& config = ConfigManger::Instance();
  const HeroData* hero = config.GetHeroData(_curHeroID);
  const auto& row = config.Table.TbHero().Get(_curHeroID);
  int level = hero ? hero->Lv : 1;

  const int values[4] = {hero ? hero->Property_1 : 0, hero ? hero->Property_2 : 0,
                         hero ? hero->Property_3 : 0, hero ? hero->Property_4 : 0};
  const char* prefixes[4] = {"灵力+", "速度+", "加速度+", "加速延时+"};
  for (int i = 0; i < 4; ++i)
    TxtValue_[i + 1]->setText(prefixes[i] + std::to_string(values[i]) + "%");

  const auto& ladder = config.Table.TbLingmai();
  const auto& current = ladder.Get(level);
  const auto& next = ladder.Get(level < _maxLv ? level + 1 : level);
  _needUnlockMoney = row.Price;
  _needUpgradeMoney = next.Price;
  TxtUnLockCount->setText("x" + std::to_string(_needUnlockMoney));
  TxtStrengthenCount->setText("x" + std::to_string(_needUpgradeMoney));
  TxtName->setText(row.Name);
  TxtLv->setText(current.Name + "·" + current.Stage);
  ImageHero->setSprite("UI/Role/Hero_" + std::to_string(_curHeroID));

  ShowButtons(hero != nullptr, _curHeroID == config.UserData.CurHeroID, row.Price);

  // Ten levels make one turn of the gauge; the top level shows it full.
  float fill = level == _maxLv ? 1.0f : static_cast<float>(level % 10) / 10.0f;
  SpiritualPower->setFillAmount(fill);

  for (int i = BtnComItem_.First(); i <= BtnComItem_.Last(); ++i) {
    BtnComItem_[i].Child("Selected").setActive(i == _curHeroID);
    SlotLock::Show(BtnComItem_[i], config.GetHeroData(i) == nullptr);
  }
}

void HeroPanel::ShowButtons(bool owned, bool equipped, int price) {
  BtnStrengthen->gameObject().setActive(owned && equipped);
  BtnReplace->gameObject().setActive(owned && !equipped);
  BtnUnLock->gameObject().setActive(!owned && price == 0);
  BtnUnLock2->gameObject().setActive(!owned && price > 0);
}

void HeroPanel::OnClick(const std::string& btnName, ui::Button* button) {
  UIPanelBase::OnClick(btnName, button);
  if (btnName == BtnStrengthen.Name()) {
    Strengthen();
  } else if (btnName == BtnReplace.Name()) {
    Replace();
  } else if (btnName == BtnUnLock.Name()) {
    AskUnlockVideo();
  } else if (btnName == BtnUnLock2.Name()) {
    UnlockByPrice();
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
  if (!SenceManger::Instance().MinusMoney(_needUpgradeMoney))
    return;
  // One level, and one point on one of the four hero stats, 101 to 104.
  constexpr int kPoints = 1;
  int statID = engine::Random::range(101, 105);
  std::string tip =
      config.Table.TbProperty().Get(statID).Name + "+" + std::to_string(kPoints) + "%";
  config.AddHeroLv(_curHeroID, 1, statID, kPoints);
  config.SaveJson();
  Refresh();
  GameUtil::ShowTips(tip);
  PublishCurrency();
}

void HeroPanel::Replace() {
  ConfigManger& config = ConfigManger::Instance();
  config.UserData.CurHeroID = _curHeroID;
  config.SaveJson();
  Refresh();
  GameUtil::ShowTips("替换成功！");
  PublishCurrency();
}

void HeroPanel::UnlockByPrice() {
  if (!SenceManger::Instance().MinusMoney(_needUnlockMoney))
    return;
  ConfigManger& config = ConfigManger::Instance();
  config.UnlockHeroData(_curHeroID);
  config.SaveJson();
  Refresh();
  GameUtil::ShowTips("解锁成功！");
}

void HeroPanel::AskUnlockVideo() {
  engine::Ref<HeroPanel> self(this);
  int shown = _curHeroID;
  SenceManger::Instance().LoadRewardAd([self, shown] { OnUnlockVideoComplete(self, shown); });
}

void HeroPanel::OnUnlockVideoComplete(engine::Ref<HeroPanel> panel, int heroID) {
  if (panel)
    heroID = panel->_curHeroID;
  ConfigManger& config = ConfigManger::Instance();
  config.UnlockHeroData(heroID);
  config.SaveJson();
  if (panel)
    panel->Refresh();
}
