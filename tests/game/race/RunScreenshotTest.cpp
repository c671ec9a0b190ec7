#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderModule.h"
#include "engine/sdk/SignInService.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/SingletonRegistry.h"
#include "game/foundation/UIManager.h"
#include "game/race/BattlePanel.h"
#include "game/race/JoyStick.h"
#include "tests/game/race/RaceFixture.h"
#include "tests/game/support/DrawingGameFixture.h"

using engine::Color;
using engine::Vec2;

namespace {

// A run drawn for real, offscreen, as the player sees it at 540 x 960.
class RunScreenshot : public DrawingGameFixture {
 protected:
  engine::Image frame() {
    engine::Image image;
    EXPECT_TRUE(renderer->device().readFrame(image));
    return image;
  }
  // Pixel (x, y) from the lower-left corner, as the screen counts.
  static Color at(const engine::Image& image, Vec2 p) {
    return image.pixel(static_cast<int>(p.x), image.height() - 1 - static_cast<int>(p.y));
  }
  static Vec2 centreOf(engine::GameObject& object) {
    return engine::ui::RectTransform::of(object).screenRect().center();
  }
};

}  // namespace

TEST_F(RunScreenshot, AnExplorationRunInProgress) {
  engine::Random::seed(3);
  ConfigManger::Instance().InGame = true;  // no sign-in panel over the lobby
  engine->loadScene("Scenes/Main");
  engine->runFrames(2);
  ConfigManger::Instance().ReadJson("shot");
  SenceManger& flow = SenceManger::Instance();
  flow.Mode = 1;
  ConfigManger::Instance().UserData.CurMapID = 1;
  flow.LoadCurScene();
  ASSERT_TRUE(engine->runUntil(
      [&] { return flow.Start && !UIManager::Instance().GetPanel<UIPanelBase>("LoadingPanel"); },
      200));
  BattlePanel& panel = *UIManager::Instance().GetPanel<BattlePanel>("BattlePanel");

  // Two seconds of flight with the stick pushed up and right, then a dash.
  Vec2 stick = centreOf(panel.JoyStickObj->gameObject());
  engine::Input::movePointer(stick + Vec2{30, 0});
  engine::Input::pressButton(0);
  engine->runFrames(60);
  panel.BtnSkill->click();
  engine->runFrames(6);
  engine::Image shot = frame();
  ASSERT_TRUE(renderer->saveScreenshot("run.png"));
  std::cout << "screenshot: " << (data_ / "run.png").string() << "\n";

  ASSERT_EQ(shot.width(), 540);
  ASSERT_EQ(shot.height(), 960);
  // The gauge shows jade spirit power across most of its track.
  Color gauge = at(shot, centreOf(panel.SpiritualPower->gameObject()));
  EXPECT_GT(gauge.g, gauge.r + 0.2f) << "spirit power";
  // The stick's knob has followed the pointer, away from the pad's centre.
  Color knob = at(shot, stick + Vec2{30, 0});
  EXPECT_GT(knob.r, 0.8f) << "the knob";
  // The sword and its rider are drawn below the middle of the screen, in front of the sky.
  int different = 0;
  Color sky = at(shot, {270, 900});
  for (int y = 300; y < 520; y += 4) {
    for (int x = 200; x < 340; x += 4) {
      Color c = at(shot, {static_cast<float>(x), static_cast<float>(y)});
      if (std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b) > 0.3f)
        ++different;
    }
  }
  EXPECT_GT(different, 40) << "the hero on the sword";
}
