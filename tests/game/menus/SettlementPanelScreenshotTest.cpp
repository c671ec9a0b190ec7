#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ConfigManger.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/UIManager.h"
#include "game/menus/SettlementPanel.h"
#include "tests/game/support/DrawingGameFixture.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::ui::RectTransform;

// The result panel rendered for real, offscreen at the phone's 540 x 960.
class ResultPanelPicture : public DrawingGameFixture {
 protected:
  Color at(int x, int y) const { return frame.pixel(x, frame.height() - 1 - y); }
  Rect screenRectOf(engine::Component& control) {
    return RectTransform::of(control.gameObject()).screenRect();
  }
  // Pixels in the rectangle that are nearly the colour given.
  int pixelsLike(Rect r, Color c) const {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
        Color p = at(x, y);
        if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.25f)
          ++count;
      }
    }
    return count;
  }

  engine::Image frame;
};

float brightness(Color c) {
  return (c.r + c.g + c.b) / 3;
}

}  // namespace

TEST_F(ResultPanelPicture, FirstPlaceShowsItsPlaceTheTotalAndBothButtonsOverADimmedRace) {
  ASSERT_NE(renderer, nullptr);
  // The stopped race below: a plain sky.
  const Color sky{0.55f, 0.72f, 0.92f, 1};
  auto& camera = engine::GameObject::create("Camera").addComponent<engine::Camera>();
  camera.clear = engine::CameraClear::SolidColor;
  camera.backgroundColor = sky;
  engine->runFrames(1);  // a picture of the race for the blurred backdrop

  ConfigManger::Instance().ReadJson("picture");
  ConfigManger::Instance().UserData.MapDataList.at(0).CurModeLv_2 = 3;
  SenceManger& run = SenceManger::Instance();
  run.Mode = 2;
  run.Ranking = 1;
  run.ReachEndPos = true;
  run.AddStone = 120;
  engine::Time::setTimeScale(0);
  UIManager::Instance().ShowPanel<SettlementPanel>(UILayer_Enum::Middle);
  engine->runFrames(3);  // the first frames fill the glyph atlas
  auto& panel = *UIManager::Instance().GetPanel<SettlementPanel>();
  ASSERT_EQ(panel.TxtMoney->text(), "+2920");
  ASSERT_TRUE(renderer->device().readFrame(frame));
  ASSERT_EQ(frame.width(), 540);
  ASSERT_EQ(frame.height(), 960);
  const auto file = std::filesystem::path(testing::TempDir()) / "SettlementPanel.png";
  engine::PngFile::write(frame, file);
  std::cout << "result panel picture: " << file.string() << "\n";

  // The blurred, dimmed backdrop leaves the race to be seen.
  Color corner = at(10, 10);
  EXPECT_LT(brightness(corner), 0.6f * brightness(sky));
  EXPECT_GT(brightness(corner), 0.15f * brightness(sky));
  EXPECT_GT(corner.b, corner.r) << "still the sky's hue";

  // The dialog: a dark body between the stones and the buttons.
  Rect dialog = screenRectOf(*panel.GetControl<engine::ui::Image>("Dialog"));
  Rect reward = screenRectOf(*panel.GetControl<engine::ui::Image>("Reward"));
  Rect extra = screenRectOf(*panel.BtnExtraRewards);
  Rect close = screenRectOf(*panel.BtnClose);
  EXPECT_NEAR(dialog.width, 440, 1);
  EXPECT_LT(brightness(at(static_cast<int>(dialog.center().x),
                          static_cast<int>((reward.y + extra.yMax()) / 2))),
            0.2f);

  // The place and the total in the game's gold, and the stone beside the total.
  const Color gold{1.0f, 0.9f, 0.62f, 1};
  EXPECT_GT(pixelsLike(screenRectOf(*panel.TxtRanking), gold), 150);
  EXPECT_GT(pixelsLike(screenRectOf(*panel.TxtMoney), gold), 300);
  Rect stone = screenRectOf(*panel.GetControl<engine::ui::Image>("Icon"));
  const Color jade{0.3f, 0.72f, 0.6f, 1};
  EXPECT_GT(pixelsLike(stone, jade), 200);

  // The doubling button (jade) above the close button (gold), both in full.
  EXPECT_GT(extra.y, close.yMax());
  Color extraBody =
      at(static_cast<int>(extra.x + 0.1f * extra.width), static_cast<int>(extra.center().y));
  Color closeBody =
      at(static_cast<int>(close.x + 0.1f * close.width), static_cast<int>(close.center().y));
  EXPECT_GT(extraBody.g, extraBody.r + 0.15f);
  EXPECT_GT(closeBody.r, closeBody.b + 0.25f);
  // Their labels are drawn: dark glyphs on the light bodies.
  const Color soot{0.2f, 0.12f, 0.05f, 1};
  EXPECT_GT(pixelsLike(extra, soot), 100);
  EXPECT_GT(pixelsLike(close, soot), 100);
}
