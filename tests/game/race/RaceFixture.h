#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/QualitySettings.h"
#include "engine/sdk/AdSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"
#include "game/race/BattlePanel.h"
#include "game/race/JoyStick.h"
#include "tests/game/race/RaceTemplates.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/FakeVideoFront.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/StandInPanel.h"

namespace racetest {

// A headless game at the lobby, ready to enter map 1, with a video front that a test
// completes by hand and stand-ins for the sign-in and lobby panels.
class RaceFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    overlay = std::make_unique<AssetOverlay>();
    StandInPanel::standIn(*engine, *overlay, {"LoginPanel", "LobbyPanel"});
    engine::Random::seed(7);
    engine->loadScene("Scenes/Main");
    engine->runFrames(2);
    FakeVideoFront::takeOverFromScene(*engine);
    ConfigManger::Instance().ReadJson("race");
    UIManager::Instance().HidePanel("LoginPanel", true);
    engine::QualitySettings::setLevel(2);
  }
  void TearDown() override {
    engine::QualitySettings::setLevel(2);
    overlay.reset();
    GameFixture::TearDown();
  }

  SenceManger& flow() { return SenceManger::Instance(); }
  BattlePanel& panel() {
    auto* p = UIManager::Instance().GetPanel<BattlePanel>("BattlePanel");
    if (!p)
      throw std::runtime_error("no race panel is open");
    return *p;
  }

  // The lobby's way into a run; returns once the loading screen is gone.
  void enterRun(int mode, int mapId = 1) {
    flow().Mode = mode;
    ConfigManger::Instance().UserData.CurMapID = mapId;
    flow().LoadCurScene();
    ASSERT_TRUE(engine->runUntil([&] { return flow().Start && !panelOpen("LoadingPanel"); }, 200));
    ASSERT_TRUE(panelOpen("BattlePanel"));
  }

  // The centre of a control in screen pixels.
  static engine::Vec2 centreOf(engine::GameObject& object) {
    engine::Rect r = engine::ui::RectTransform::of(object).screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  engine::GameObject& control(const std::string& panelName, const std::string& name) {
    auto* p = UIManager::Instance().GetPanel<UIPanelBase>(panelName);
    if (!p)
      throw std::runtime_error("panel " + panelName + " is not open");
    auto* button = p->GetControl<engine::ui::Button>(name);
    if (!button)
      throw std::runtime_error(panelName + " has no button " + name);
    return button->gameObject();
  }
  // A press and a release over a button, one frame each, and one more frame in
  // which a panel that the click opened starts.
  void click(const std::string& panelName, const std::string& name) {
    releaseStick();
    engine::Input::movePointer(centreOf(control(panelName, name)));
    engine::Input::pressButton(0);
    engine->runFrames(1);
    engine::Input::releaseButton(0);
    engine->runFrames(2);
  }
  std::string text(const std::string& name) {
    auto* label = panel().GetControl<engine::ui::Text>(name);
    return label ? label->text() : std::string("<none>");
  }

  // Holds the stick at a deflection (each axis -1..1); takes effect in the next frame.
  void holdStick(engine::Vec2 deflection) {
    JoyStick& stick = *panel().JoyStickObj;
    engine::Vec2 centre = centreOf(stick.gameObject());
    // The stick's radius is 200 canvas units, 100 pixels on this 540 x 960 screen.
    engine::Input::movePointer(centre + deflection * 100.0f);
    if (!stickHeld_) {
      engine::Input::pressButton(0);
      stickHeld_ = true;
    }
  }
  void releaseStick() {
    if (stickHeld_) {
      engine::Input::releaseButton(0);
      engine->runFrames(1);
      stickHeld_ = false;
    }
  }

  // A run on the bare test map without any pick-up, standing still (time scale 0)
  // so that a test can set the stick in frames and then run physics steps by hand.
  void enterBare(int mode) {
    overlay->write("Scenes/Map/Demo_Scene_Field.json", map.json());
    enterRun(mode);
    for (engine::Transform* item : flow().ItemRoot->transform().children())
      engine::GameObject::destroy(item->gameObject());
    flow().StoneItemList.clear();
    flow().SpeedItemList.clear();
    flow().BigStoneItemList.clear();
    flow().HideWeaponList.clear();
    flow().TaskItemList.clear();
    engine::Time::setTimeScale(0.0f);
    engine->runFrames(1);
  }
  void stick(engine::Vec2 deflection) {
    holdStick(deflection);
    engine->runFrames(1);
  }
  void release() { releaseStick(); }
  // Physics steps of the flight alone (no contacts), whatever the time scale.
  void steps(int n) {
    engine::Clock& clock = engine->clock();
    for (int i = 0; i < n; ++i) {
      clock.setInPhysicsStep(true);
      engine->world().runFixedUpdates();
      clock.setInPhysicsStep(false);
    }
  }
  engine::Vec3 swordAt() { return flow().WeaponRB->position(); }
  void placeSword(engine::Vec3 p) { flow().WeaponRB->movePosition(p); }
  engine::GameObject& box(const char* name, int layer, engine::Vec3 centre, engine::Vec3 size) {
    engine::GameObject& object = engine::GameObject::create(name);
    object.setLayer(layer);
    object.transform().setPosition(centre);
    object.addComponent<engine::BoxCollider>().setSize(size);
    return object;
  }
  // An item from its template under the item root, at a place, in a list.
  engine::GameObject& spawn(const std::string& prefab, engine::Vec3 at,
                            std::vector<engine::Ref<engine::Transform>>* list) {
    engine::GameObject& item =
        engine::Resources::instantiate("Prefabs/Item/" + prefab, &flow().ItemRoot->transform());
    item.transform().setPosition(at);
    if (list)
      list->push_back(item.transform());
    return item;
  }

  std::unique_ptr<AssetOverlay> overlay;
  TestMap map;
  bool stickHeld_ = false;
};

}  // namespace racetest
