/*
 * Draws scenes offscreen and judges the pixels read back. The cloud test compares two pictures of
 * one map, with and without clouds, band by band. The blur tests read the texture BlurBackground
 * produces: one measures how much change between neighbouring texels is left against an unblurred
 * copy, the other uses plain colours to tell whether the game or the panel itself was captured.
 * Frames are run between the steps because components start, update and draw only within a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/OverlayRegistry.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/Canvas.h"
#include "game/effects/BlurBackground.h"
#include "game/effects/VolumeCloud.h"
#include "tests/game/support/DrawingGameFixture.h"

namespace {

// The game drawn for real on an offscreen surface (skipped where no OpenGL 3.3
// context can be made).
using OffscreenEffects = DrawingGameFixture;

// Sums the three colour channels and leaves out alpha, so the result runs from 0 to 3 for colours
// within 0 to 1; black against white gives 3.
float difference(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Share of the pixels in rows [top, bottom) (from the top) that differ clearly.
float changedShare(const engine::Image& a, const engine::Image& b, int top, int bottom) {
  int changed = 0, all = 0;
  for (int y = top; y < bottom; ++y) {
    // The loop's step also counts the pixel in `all`, whether it changed or not.
    for (int x = 0; x < a.width(); ++x, ++all) {
      // The limit is on the sum of the channels: a change of 0.01 in each gives 0.03 and does not
      // count, one of 0.03 in each gives 0.09 and does.
      if (difference(a.pixel(x, y), b.pixel(x, y)) > 0.06f)
        ++changed;
    }
  }
  // An empty band of rows gives a share of 0 instead of a division by zero.
  return static_cast<float>(changed) / static_cast<float>(std::max(1, all));
}

TEST_F(OffscreenEffects, MapOneHasCloudsInItsSkyAndNowhereElse) {
  engine->loadScene("Scenes/Map/Demo_Scene_Field");
  engine->runFrames(3);
  ASSERT_NE(VolumeCloud::Oneself, nullptr);
  engine::Image clouds = Frame();
  VolumeCloud::Oneself->isActive = false;
  engine->runFrames(3);
  engine::Image clear = Frame();
  // Integer percentages: for h = 960 the sky band is rows 57 to 239 and the ground band rows 480
  // to 959.
  const int h = clouds.height();
  // The camera looks down at the map: its sky is the upper part of the picture
  // (below the frame-time label), the ground the lower half.
  EXPECT_GT(changedShare(clouds, clear, h * 6 / 100, h * 25 / 100), 0.25f);
  EXPECT_LT(changedShare(clouds, clear, h / 2, h), 0.005f);
}

// Upright stripes four pixels wide over the whole screen, drawn into the frame.
class Stripes : public engine::Overlay2D {
 public:
  // The registry is given this object's address, so the destructor must take it out again before
  // the object is gone.
  Stripes() { engine::OverlayRegistry::add(this); }
  ~Stripes() override { engine::OverlayRegistry::remove(this); }
  int overlayOrder() const override { return 0; }
  void drawOverlay(engine::Draw2D& draw) override {
    std::vector<engine::Vertex2D> quads;
    const engine::Color white = engine::Color::white();
    // White covers the left four pixels of every eight and the rest keeps the camera's black, so
    // the mean is a half. The last stripe runs from 536 to 540. Each stripe is two triangles,
    // a-b-c and a-c-d, which share the diagonal.
    for (float x = 0; x < 540; x += 8) {
      engine::Vec2 a{x, 0}, b{x + 4, 0}, c{x + 4, 960}, d{x, 960};
      quads.insert(quads.end(), {{a, {}, white},
                                 {b, {}, white},
                                 {c, {}, white},
                                 {a, {}, white},
                                 {c, {}, white},
                                 {d, {}, white}});
    }
    draw.triangles(quads, nullptr);
  }
};

// Mean change between neighbouring texels across the rows.
float roughness(engine::RenderModule& renderer, const engine::RenderTexture& target) {
  engine::Image picture;
  renderer.device().readTarget(target, picture);
  double sum = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 1; x < picture.width(); ++x)
      sum += difference(picture.pixel(x, y), picture.pixel(x - 1, y));
  }
  // A row of 135 texels has 134 neighbouring pairs. The target must be at least two texels wide,
  // or there is nothing to divide by.
  return static_cast<float>(sum / (picture.height() * (picture.width() - 1)));
}

TEST_F(OffscreenEffects, TheBlurredBackgroundIsSmootherThanItsSource) {
  auto& camera = engine::GameObject::create("Camera").addComponent<engine::Camera>();
  camera.clear = engine::CameraClear::SolidColor;
  camera.backgroundColor = engine::Color::black();
  Stripes stripes;
  engine->runFrames(2);
  const engine::RenderTexture* source = engine::ShaderGlobals::texture("_CameraColorTexture");
  ASSERT_NE(source, nullptr);
  engine::RenderTargetPool& pool = renderer->targets();
  // A quarter of 540 x 960, so a stripe four pixels wide becomes about one texel and neighbours
  // still alternate between white and black. This copy is the yardstick for the blur: shrinking
  // alone must not pass for smoothing.
  engine::RenderTexture* plain = pool.get({135, 240, engine::TextureFormat::RGBA8, 0});
  engine::Graphics::blit(source, plain);

  engine::GameObject& object = engine::GameObject::create("Backdrop");
  auto& blur = object.addComponent<BlurBackground>();
  blur.BlurMaterial = engine::MaterialLibrary::load("Materials/BlurBackground");
  engine->runFrames(1);
  ASSERT_NE(blur.resultTexture(), nullptr);
  float sharp = roughness(*renderer, *plain);
  float soft = roughness(*renderer, *blur.resultTexture());
  EXPECT_GT(sharp, 0.5f) << "the quarter-size copy still shows the stripes";
  EXPECT_LT(soft, sharp * 0.25f);
  engine::Image blurred;
  renderer->device().readTarget(*blur.resultTexture(), blurred);
  // The middle of a 135 x 240 result, away from the borders.
  engine::Color middle = blurred.pixel(67, 120);
  EXPECT_NEAR(middle.r, 0.5f, 0.15f) << "white and black stripes blur to grey";
  pool.release(plain);
}

// Runs `open` in its update, after the frame's start steps, as a routine or another
// panel opens a panel during a run.
class OpenInUpdate : public engine::Component {
  ENGINE_COMPONENT(OpenInUpdate)
 public:
  std::function<void()> open;

 protected:
  void update() override {
    // Emptying `open` before the call makes it run once, and lets the callback set a new one for a
    // later update without losing it.
    if (auto f = std::exchange(open, nullptr))
      f();
  }
};

// A panel: the blurred backdrop, and over it a white cover of the whole screen.
const char* kCoveredPanel = R"({
  "name": "Covered", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
  "children": [
    {"name": "Backdrop", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
      {"type": "RawImage", "raycastTarget": false},
      {"type": "BlurBackground", "BlurImage": "Backdrop", "BlurMaterial": "Materials/BlurBackground"}]},
    {"name": "Cover", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
      {"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false}]}
  ]
})";

TEST_F(OffscreenEffects, APanelOpenedAfterTheStartStepsBlursTheGameNotItself) {
  auto& camera = engine::GameObject::create("Camera").addComponent<engine::Camera>();
  camera.clear = engine::CameraClear::SolidColor;
  camera.backgroundColor = engine::Color{0.8f, 0.1f, 0.1f, 1};
  engine::GameObject& canvas = engine::GameObject::create("Canvas");
  canvas.addComponent<engine::ui::Canvas>();
  engine->runFrames(2);
  engine::GameObject* panel = nullptr;
  auto& opener = engine::GameObject::create("Opener").addComponent<OpenInUpdate>();
  // The opener goes through its first frame with nothing to open, so the panel appears in an
  // ordinary later update.
  engine->runFrames(1);
  // The lambda holds `panel` by reference and runs inside the frames below, so both must stay in
  // scope until those have run.
  opener.open = [&] {
    panel = &engine::Resources::instantiateDescription(engine::Json::parse(kCoveredPanel),
                                                       &canvas.transform());
  };
  engine->runFrames(3);  // drawn with its cover, then started
  ASSERT_NE(panel, nullptr);
  auto* blur = panel->transform().find("Backdrop")->gameObject().getComponent<BlurBackground>();
  ASSERT_NE(blur->resultTexture(), nullptr);
  engine::Image still;
  renderer->device().readTarget(*blur->resultTexture(), still);
  engine::Color middle = still.pixel(still.width() / 2, still.height() / 2);
  // The game's red is (0.8, 0.1, 0.1) and the cover's white (1, 1, 1). White would pass the check
  // on red as well, so it is the green value that tells the two apart.
  EXPECT_GT(middle.r, 0.6f) << "the red game behind the panel";
  EXPECT_LT(middle.g, 0.3f) << "not the panel's white cover";
}

}  // namespace
