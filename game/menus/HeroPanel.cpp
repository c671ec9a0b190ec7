#include "game/menus/HeroPanel.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/MessageManager.h"

namespace ui = engine::ui;

namespace {

// The lobby header reads the equipped hero's level and name from it.
void PublishCurrency() {
  auto& handlers = MessageManager::Instance().OnUpdateCurrencyMessageHandler;
  if (!handlers.empty())
    handlers.publish();
}

void ShowObject(ui::Button* button, bool shown) {
  button->gameObject().setActive(shown);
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
  for (int i = 0; i < 4; ++i) {
    GetControl<ui::Text>("TxtValue_" + std::to_string(i + 1))
        ->setText(prefixes[i] + std::to_string(values[i]) + "%");
  }

  const auto& ladder = config.Table.TbLingmai();
  const auto& current = ladder.Get(level);
  const auto& next = ladder.Get(level < _maxLv ? level + 1 : level);
  _needUnlockMoney = row.Price;
  _needUpgradeMoney = next.Price;
  GetControl<ui::Text>("TxtUnLockCount")->setText("x" + std::to_string(_needUnlockMoney));
  GetControl<ui::Text>("TxtStrengthenCount")->setText("x" + std::to_string(_needUpgradeMoney));
  GetControl<ui::Text>("TxtName")->setText(row.Name);
  GetControl<ui::Text>("TxtLv")->setText(current.Name + "·" + current.Stage);
  GetControl<ui::Image>("ImageHero")->setSprite("UI/Role/Hero_" + std::to_string(_curHeroID));

  ShowButtons(hero != nullptr, _curHeroID == config.UserData.CurHeroID, row.Price);

  // Ten levels make one turn of the gauge; the top level shows it full.
  float fill = level == _maxLv ? 1.0f : static_cast<float>(level % 10) / 10.0f;
  GetControl<ui::Image>("SpiritualPower")->setFillAmount(fill);

  for (int i = 1; i <= kHeroCount; ++i) {
    auto* slot = GetControl<ui::Button>("BtnComItem_" + std::to_string(i));
    slot->transform().find("Selected")->gameObject().setActive(i == _curHeroID);
  }
}

void HeroPanel::ShowButtons(bool owned, bool equipped, int price) {
  ShowObject(GetControl<ui::Button>("BtnStrengthen"), owned && equipped);
  ShowObject(GetControl<ui::Button>("BtnReplace"), owned && !equipped);
  ShowObject(GetControl<ui::Button>("BtnUnLock"), !owned && price == 0);
  ShowObject(GetControl<ui::Button>("BtnUnLock2"), !owned && price > 0);
}

void HeroPanel::OnClick(const std::string& btnName, ui::Button* button) {
  UIPanelBase::OnClick(btnName, button);
  if (btnName == "BtnStrengthen") {
    Strengthen();
  } else if (btnName == "BtnReplace") {
    Replace();
  } else if (btnName == "BtnUnLock") {
    AskUnlockVideo();
  } else if (btnName == "BtnUnLock2") {
    UnlockByPrice();
  } else if (btnName.starts_with("BtnComItem_")) {
    int id = std::atoi(btnName.c_str() + std::string("BtnComItem_").size());
    if (id >= 1 && id <= kHeroCount) {
      _curHeroID = id;
      Refresh();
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
  int statID = engine::Random::range(101, 105);
  std::string tip = config.Table.TbProperty().Get(statID).Name + "+" + std::to_string(1) + "%";
  config.AddHeroLv(_curHeroID, 1, statID, 1);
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
