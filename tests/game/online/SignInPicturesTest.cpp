/*
 * Renders the sign-in flow offscreen and checks single pixels and bright-pixel counts instead of
 * whole reference pictures. One test walks through three scenes in order: the panel, the dialog
 * opened from it, and a rewarded video after the dialog is cancelled. Each scene is given a few
 * frames to appear, is read back into an image, and is then sampled at points derived from the
 * controls' own rectangles. The panel's image is kept so that the dialog's shade can be measured
 * against it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderModule.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/RewardVideoOverlay.h"
#include "engine/sdk/SignInDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/SenceManger.h"
#include "game/online/Example.h"
#include "tests/game/support/SignInFixture.h"

namespace {

// The sign-in panel, its dialog and a rewarded video, rendered for real offscreen.
class SignInPictures : public SignInFixture {
 protected:
  engine::EngineOptions engineOptions() const override { return offscreenOptions(); }

  engine::Image frame() {
    engine::Image image;
    engine->module<engine::RenderModule>()->device().readFrame(image);
    return image;
  }
  // Pixel at a screen point counted from the lower-left, as the UI places things.
  static engine::Color at(const engine::Image& image, engine::Vec2 p) {
    // Image rows count from the top while UI points count from the bottom, so y is flipped: in an
    // image 100 rows high, y = 0 reads row 99.
    return image.pixel(static_cast<int>(p.x), image.height() - 1 - static_cast<int>(p.y));
  }
  // Sums the differences of the three colour channels and ignores alpha, so a tolerance of 0.08 is
  // shared between the channels.
  static float difference(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
  static float brightness(engine::Color c) { return (c.r + c.g + c.b) / 3.0f; }
  static engine::Rect rectOf(engine::Component& c) {
    return engine::ui::RectTransform::of(c.gameObject()).screenRect();
  }
  // A point inside a control, as fractions of its rectangle from the lower-left.
  static engine::Vec2 inside(engine::Component& c, float fx, float fy) {
    // Taken from the live layout, so the sample points follow a control when it is moved or
    // resized.
    engine::Rect r = rectOf(c);
    return {r.x + r.width * fx, r.y + r.height * fy};
  }
  // Kept in the folder named by FS_TEST_PICTURES for a look, else in the data folder.
  void keep(const std::string& name) {
    // Any earlier picture content is irrelevant here: the frame is read again at the moment of
    // saving, so call this while the scene to keep is still showing.
    if (const char* folder = std::getenv("FS_TEST_PICTURES")) {
      engine::PngFile::write(frame(), std::filesystem::path(folder) / name);
      return;
    }
    ASSERT_TRUE(engine->module<engine::RenderModule>()->saveScreenshot(name));
  }
  // How many pixels of a rectangle are brighter than `level`.
  static int brightPixels(const engine::Image& image, engine::Rect r, float level) {
    int n = 0;
    // The bounds are cut to whole pixels and the upper ones are excluded, so a rectangle from 10
    // to 12.7 covers pixels 10 and 11.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
        if (brightness(at(image, {float(x), float(y)})) > level)
          ++n;
      }
    }
    return n;
  }
};

}  // namespace

TEST_F(SignInPictures, ThePanelItsDialogAndAVideoReachThePixels) {
  // Without a drawing context there are no colours to compare, so the test is skipped, not failed.
  if (!engine->module<engine::RenderModule>()->drawsPixels())
    GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  engine::Settings::set("ads.loadSeconds", 0);
  showPanel();
  engine->runFrames(3);
  engine::Image plain = frame();
  // Gold is recognised by strong red that stands well above blue.
  engine::Color signIn = at(plain, inside(*panel()->Btn_1, 0.2f, 0.3f));
  EXPECT_GT(signIn.r, 0.6f) << "the gold sign-in button";
  EXPECT_GT(signIn.r - signIn.b, 0.25f);
  // This point is sampled in both the plain and the shaded image, so the same spot is compared
  // before and after the dialog opens.
  engine::Vec2 document = inside(*panel()->BtnW_1, 0.5f, 0.5f);
  EXPECT_GT(brightPixels(plain, rectOf(*panel()->BtnW_1), 0.8f), 20) << "the document's label";
  keep("signin-panel.png");

  panel()->GetControl<engine::ui::Button>("Btn_1")->click();
  engine->runFrames(3);
  engine::SignInDialog* dialog = engine::SignInService::openDialog();
  ASSERT_NE(dialog, nullptr);
  engine::Image shaded = frame();
  EXPECT_LT(brightness(at(shaded, document)), brightness(at(plain, document)) * 0.5f)
      << "the shade darkens the panel under the dialog";
  auto& login = *dialog->loginButton().gameObject().getComponent<engine::ui::Image>();
  // The sample sits 6% in from the left edge, halfway up, and must match the colour set on the
  // button's image.
  EXPECT_LT(difference(at(shaded, inside(login, 0.06f, 0.5f)), login.color()), 0.08f);
  auto& title = *dialog->gameObject()
                     .transform()
                     .find("Box/Title")
                     ->gameObject()
                     .getComponent<engine::ui::Text>();
  EXPECT_GT(brightPixels(shaded, rectOf(title), 0.9f), 0) << "paper behind the title";
  keep("signin-dialog.png");
  // The dialog is closed before the video part takes its own frame.
  dialog->cancel();

  engine::GameObject& object = engine::GameObject::create("ADExample");
  auto& front = object.addComponent<Example>();
  // The new component gets a frame, the SDK's start is awaited and one more frame passes before
  // the ad is requested.
  engine->runFrames(1);
  engine::AdSdk::waitUntilStarted();
  engine->runFrames(1);
  front.LoadRewardAd();
  engine->runFrames(3);
  // Both pointers are checked first because the next line dereferences them.
  ASSERT_TRUE(front.rewardAd && front.rewardAd->overlay());
  engine::RewardVideoOverlay& overlay = *front.rewardAd->overlay();
  engine::Image video = frame();
  EXPECT_LT(brightness(at(video, {6, 954})), 0.03f) << "black above the picture";
  engine::Color picture = at(video, {30, 480});
  EXPECT_GT(picture.b, picture.r) << "the picture's dusk blue";
  EXPECT_GT(brightness(picture), 0.15f);
  auto& bar = *overlay.barButton().gameObject().getComponent<engine::ui::Image>();
  EXPECT_LT(difference(at(video, inside(bar, 0.04f, 0.5f)), bar.color()), 0.08f);
  engine::GameObject& countdown = overlay.gameObject().transform().find("Countdown")->gameObject();
  // More than 20 bright pixels are asked for, so a stray highlight is not enough; the exact digit
  // on show does not matter.
  EXPECT_GT(brightPixels(video, engine::ui::RectTransform::of(countdown).screenRect(), 0.8f), 20)
      << "the countdown's digits";
  keep("reward-video.png");
}
