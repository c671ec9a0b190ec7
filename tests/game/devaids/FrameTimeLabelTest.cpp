/*
 * Checks the FPSDisplay label in two ways. FrameTimeLabel runs on the null graphics device and
 * inspects the recorded text calls: wording, size, position, colour and order.
 * FrameTimeLabelPicture renders a real picture and sorts its pixels into dark letters, light
 * outline and anything outside the reserved corner. Both let the engine run frames first, since
 * the label's value comes from the frame times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderModule.h"
#include "game/devaids/FPSDisplay.h"
#include "tests/game/support/DrawingGameFixture.h"
#include "tests/game/support/GameFixture.h"

// The frame-time label as a player reads it: the right rate from a new scene's
// first frame on, its dark letters over a light outline, and all of it inside the
// corner that the panels leave free.

namespace {

class FrameTimeLabel : public GameFixture {
 protected:
  void TearDown() override {
    // The screen size is global and one test changes it; another relies on 540 x 960.
    engine::Screen::setSize(540, 960);
    GameFixture::TearDown();
  }
};

class FrameTimeLabelPicture : public DrawingGameFixture {
 protected:
  // A frame of plain `background` with the label over it.
  engine::Image Frame(engine::Color background) {
    // Dereferences the camera pointer, so the test must set it before calling this.
    camera->backgroundColor = background;
    engine->runFrames(2);
    return DrawingGameFixture::Frame();
  }

  // Not owned here: it points at a component of an object the test creates.
  engine::Camera* camera = nullptr;
};

float Brightness(engine::Color c) {
  // Plain mean of the three channels, without weights or alpha. The dark background used below,
  // 0.06, 0.07 and 0.12, comes to about 0.08.
  return (c.r + c.g + c.b) / 3.0f;
}

}  // namespace

TEST_F(FrameTimeLabel, SmoothsToThirtyFramesAndSitsTopLeft) {
  // A frame time of zero must give a readable text and not a failure.
  EXPECT_EQ(FPSDisplay::LabelText(0.0f), "0.0 ms (Infinity fps)");
  EXPECT_EQ(FPSDisplay::FontSize(1080), 43);
  EXPECT_FLOAT_EQ(FPSDisplay::LabelBox(1920, 1080).height, 21.0f);
  engine::Screen::setSize(1920, 1080);
  auto& display = engine::GameObject::create("FrameTime").addComponent<FPSDisplay>();
  // Five seconds of steady frames, long enough for the smoothed value to settle at 1000 / 30 =
  // 33.3 ms.
  for (int i = 0; i < 150; ++i)
    engine->frame(1.0 / 30);
  EXPECT_EQ(FPSDisplay::LabelText(display.deltaTime), "33.3 ms (30 fps)");
  auto& device =
      static_cast<engine::NullGraphicsDevice&>(engine->module<engine::RenderModule>()->device());
  const auto& texts = device.nullDraw2D().texts();
  ASSERT_FALSE(texts.empty());
  const auto& label = texts.back();
  EXPECT_EQ(label.text, "33.3 ms (30 fps)");
  EXPECT_EQ(label.style.size, 43.0f);
  EXPECT_EQ(label.style.anchor, engine::TextAnchor::UpperLeft);
  // Heights grow upward here, so a box at the top of the screen ends at the screen height.
  EXPECT_FLOAT_EQ(label.box.yMax(), 1080.0f) << "from the top edge";
  EXPECT_FLOAT_EQ(label.box.width, 1920.0f);
  EXPECT_FLOAT_EQ(label.style.color.b, 0.5f);
}

TEST_F(FrameTimeLabel, ANewDisplayReadsItsFirstFrameNotTenTimesTheRate) {
  auto& display = engine::GameObject::create("FrameTime").addComponent<FPSDisplay>();
  engine->frame(1.0 / 30);
  // Smoothing up from zero would move a tenth of the way in the first frame, to 3.3 ms, and show
  // 300 fps. The first frame must be taken whole.
  EXPECT_EQ(FPSDisplay::LabelText(display.deltaTime), "33.3 ms (30 fps)");
  // From then on it smooths: one slow frame moves it a tenth of the way.
  engine->frame(0.1 + 1.0 / 30);
  // The slow frame is 0.1 s longer than the value so far, and a tenth of that is 0.01 s.
  EXPECT_NEAR(display.deltaTime, 1.0f / 30 + 0.01f, 1e-4f);
}

TEST_F(FrameTimeLabel, TheDarkLabelIsDrawnLastOverALightOutline) {
  engine::GameObject::create("FrameTime").addComponent<FPSDisplay>();
  engine->runFrames(3);
  auto& device =
      static_cast<engine::NullGraphicsDevice&>(engine->module<engine::RenderModule>()->device());
  const auto& texts = device.nullDraw2D().texts();
  // Eight outline copies and the label itself. Three frames have run, so the list holds the texts
  // of one frame, not of all of them.
  ASSERT_EQ(texts.size(), 9u);
  const engine::Rect box = FPSDisplay::LabelBox(540, 960);
  const float o = FPSDisplay::OutlineWidth(960);
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, texts.back().text);
    EXPECT_GT(Brightness(texts[i].style.color), 0.9f) << "outline " << i;
    // Outline copies may shift by at most the outline width per axis; the small extra allows for
    // float rounding.
    EXPECT_LE(std::abs(texts[i].box.x - box.x), o + 1e-4f);
    EXPECT_LE(std::abs(texts[i].box.y - box.y), o + 1e-4f);
  }
  EXPECT_EQ(texts.back().style.color.b, 0.5f) << "the label keeps its dark blue";
  EXPECT_EQ(texts.back().box.x, box.x);
  EXPECT_EQ(texts.back().box.y, box.y);
}

TEST_F(FrameTimeLabelPicture, TheLettersStayInTheirCornerAndReadOnDarkAndLight) {
  camera = &engine::GameObject::create("Camera").addComponent<engine::Camera>();
  camera->clear = engine::CameraClear::SolidColor;
  engine::GameObject::create("FrameTime").addComponent<FPSDisplay>();
  const engine::Rect corner =
      FPSDisplay::TextBox(engine::Screen::width(), engine::Screen::height());
  struct Case {
    engine::Color background;
    // Not asked for on white, where a light outline can hardly be told from the background.
    bool needsOutline;  // dark letters on a dark ground are read by their outline
  };
  for (Case c : {Case{{0.06f, 0.07f, 0.12f, 1}, true}, Case{engine::Color::white(), false}}) {
    const engine::Color background = c.background;
    SCOPED_TRACE(Brightness(background));
    engine::Image picture = Frame(background);
    int dark = 0, light = 0, outside = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        engine::Color p = picture.pixel(x, y);
        // Sum of the channel differences; below 0.1 the pixel counts as untouched background and
        // is skipped.
        float d = std::abs(p.r - background.r) + std::abs(p.g - background.g) +
                  std::abs(p.b - background.b);
        if (d < 0.1f)
          continue;
        const float up = static_cast<float>(picture.height() - 1 - y);  // stored from the top
        // The corner touches the left and top edges of the screen, so letters can leave it only to
        // the right or downward.
        if (x >= corner.xMax() || up < corner.y)
          ++outside;
        // Asks for blue clearly above red as well as low brightness, so dark grey edge pixels are
        // not taken for letters.
        if (p.b > p.r + 0.25f && Brightness(p) < 0.35f)
          ++dark;  // the label's dark blue
        if (Brightness(p) > 0.8f)
          ++light;
      }
    }
    EXPECT_EQ(outside, 0) << "letters outside " << corner.width << " x " << corner.height;
    EXPECT_GT(dark, 200) << "the dark blue letters";
    if (c.needsOutline) {
      EXPECT_GT(light, 200) << "the light outline around them";
    }
  }
}
