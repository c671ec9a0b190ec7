#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/OverlayRegistry.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/ShaderGlobals.h"
#include "game/effects/BlurBackground.h"
#include "game/effects/VolumeCloud.h"
#include "tests/game/support/GameFixture.h"

namespace {

// The game drawn for real on an offscreen surface (skipped where no OpenGL 3.3
// context can be made).
class OffscreenEffects : public GameFixture {
 protected:
  engine::EngineOptions engineOptions() const override { return offscreenOptions(); }
  void SetUp() override {
    GameFixture::SetUp();
    renderer = engine->module<engine::RenderModule>();
    if (!renderer->drawsPixels())
      GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  }
  engine::Image Frame() {
    engine::Image picture;
    renderer->device().readFrame(picture);
    return picture;
  }

  engine::RenderModule* renderer = nullptr;
};

float difference(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Share of the pixels in rows [top, bottom) (from the top) that differ clearly.
float changedShare(const engine::Image& a, const engine::Image& b, int top, int bottom) {
  int changed = 0, all = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < a.width(); ++x, ++all) {
      if (difference(a.pixel(x, y), b.pixel(x, y)) > 0.06f)
        ++changed;
    }
  }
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
  const int h = clouds.height();
  // The camera looks down at the map: its sky is the upper part of the picture
  // (below the frame-time label), the ground the lower half.
  EXPECT_GT(changedShare(clouds, clear, h * 6 / 100, h * 25 / 100), 0.25f);
  EXPECT_LT(changedShare(clouds, clear, h / 2, h), 0.005f);
}

// Upright stripes four pixels wide over the whole screen, drawn into the frame.
class Stripes : public engine::Overlay2D {
 public:
  Stripes() { engine::OverlayRegistry::add(this); }
  ~Stripes() override { engine::OverlayRegistry::remove(this); }
  int overlayOrder() const override { return 0; }
  void drawOverlay(engine::Draw2D& draw) override {
    std::vector<engine::Vertex2D> quads;
    const engine::Color white = engine::Color::white();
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
  engine::Color middle = blurred.pixel(67, 120);
  EXPECT_NEAR(middle.r, 0.5f, 0.15f) << "white and black stripes blur to grey";
  pool.release(plain);
}

}  // namespace
