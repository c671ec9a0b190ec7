// A whole rendered offscreen frame at 540x960: terrain, 1,750 instanced pick-ups
// and a full-screen panel of overlays, against an empty frame (clear and swap) in
// the same run. Both end with the GPU finished. The ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Heightfield.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayRegistry.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/window/WindowModule.h"

namespace {

using namespace engine;

// Mean milliseconds per frame, written by timeFrames and read by main once the benchmarks are
// done. It stays 0 when BM_EmptyFrame is filtered out or skipped, and main then prints no ratio.
double emptyFrameMs = 0.0;
double sceneFrameMs = 0.0;

// A panel as the lobby draws it: a full-screen backdrop, rows of buttons with
// icons, and labels.
class Panel : public Overlay2D {
 public:
  Panel() : backdrop_(256, 256, Color{0.2f, 0.3f, 0.5f, 0.6f}), icon_(64, 64, Color::white()) {
    // The registry gets this object's address, so the destructor has to take it out again before
    // the panel's memory goes.
    OverlayRegistry::add(this);
  }
  ~Panel() override { OverlayRegistry::remove(this); }
  int overlayOrder() const override { return 0; }
  // Ten rows of three buttons: the last one ends at x = 20 + 2 * 170 + 160 = 520 and y = 40 + 9 *
  // 85 + 70 = 875, inside the 540 x 960 frame. With the backdrop that makes 61 quads and 30 texts
  // a frame.
  void drawOverlay(Draw2D& draw) override {
    quad(draw, {0, 0, 540, 960}, Color::white(), &backdrop_);
    for (int row = 0; row < 10; ++row) {
      for (int col = 0; col < 3; ++col) {
        Rect button{20.0f + col * 170, 40.0f + row * 85, 160, 70};
        quad(draw, button, Color{0.9f, 0.8f, 0.5f, 1}, nullptr);
        quad(draw, {button.x + 5, button.y + 5, 60, 60}, Color::white(), &icon_);
        TextStyle style;
        style.size = 22;
        style.color = Color::black();
        draw.text(col == 0 ? "灵石不足" : "获得5000灵石！", {button.x + 70, button.y, 90, 70},
                  style);
      }
    }
  }

 private:
  // Two triangles, a-b-d and a-d-e, share the diagonal from a to d. The texture coordinates run
  // from 0 to 1, so an image is stretched over the whole rectangle; a null texture leaves the
  // plain colour.
  static void quad(Draw2D& draw, Rect r, Color c, const Image* texture) {
    Vec2 a{r.x, r.y}, b{r.xMax(), r.y}, d{r.xMax(), r.yMax()}, e{r.x, r.yMax()};
    draw.triangles({{a, {0, 0}, c},
                    {b, {1, 0}, c},
                    {d, {1, 1}, c},
                    {a, {0, 0}, c},
                    {d, {1, 1}, c},
                    {e, {0, 1}, c}},
                   texture);
  }
  Image backdrop_;
  Image icon_;
};

RenderModule& addOffscreenRenderer(Engine& engine) {
  // SDL reads this variable when its video part starts, so it must be set before the window module
  // is added. The window module comes first because the render module is given its address.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto& windows = engine.addModule(std::make_unique<WindowModule>());
  return engine.addModule(
      std::make_unique<RenderModule>(RenderOptions{false, true, 540, 960}, &windows));
}

void frame(Engine& engine, RenderModule& renderer) {
  engine.frame(1.0 / 60);
  // Waits for the GPU, so that a timing covers the drawing and not just the handing over of
  // commands.
  renderer.device().finish();
}

// Keeps its own clock beside the benchmark's, because main needs the mean after the run. The
// library may call a benchmark several times with growing iteration counts; meanMs then holds the
// figure of the last call.
void timeFrames(benchmark::State& state, Engine& engine, RenderModule& renderer, double& meanMs) {
  for (int i = 0; i < 5; ++i)
    frame(engine, renderer);  // uploads and glyphs are made before timing
  double total = 0.0;
  long long count = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    frame(engine, renderer);
    total +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++count;
  }
  meanMs = count ? total / count : 0.0;
  state.counters["ms_per_frame"] = meanMs;
}

void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  auto& renderer = addOffscreenRenderer(engine);
  // SkipWithError does not leave the function, hence the return. The mean stays 0 without a
  // context.
  if (!renderer.drawsPixels()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  timeFrames(state, engine, renderer, emptyFrameMs);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_SceneFrame(benchmark::State& state) {
  Engine engine;
  auto& renderer = addOffscreenRenderer(engine);
  if (!renderer.drawsPixels()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  GameObject::create("Settings").addComponent<RenderSettings>();
  GameObject& sun = GameObject::create("Sun");
  sun.addComponent<Light>();
  sun.transform().setEulerAngles({50, -30, 0});
  GameObject& cameraObject = GameObject::create("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<Camera>();
  cameraObject.transform().setPosition({0, 60, -280});
  cameraObject.transform().setEulerAngles({12, 0, 0});

  Heightfield field{Heightfield::Params{}};
  auto& ground = GameObject::create("Terrain").addComponent<MeshRenderer>();
  ground.setMesh(MeshFactory::terrain(field));

  // One mesh and one material serve all 1,750 items, which is what lets them be drawn as
  // instances.
  auto stone = MeshFactory::cylinder(0.8f, 0.3f, 16);
  auto material = std::make_shared<Material>();
  material->setColor(Color{0.3f, 0.9f, 0.7f, 1});
  for (int i = 0; i < 1750; ++i) {
    auto& pickup = GameObject::create("Item").addComponent<MeshRenderer>();
    pickup.setMesh(stone);
    pickup.setSharedMaterial(material);
    // A grid of 35 columns and 50 rows: x runs from -272 to 272 and z from -250 to 240. Item 36 is
    // column 1, row 1, at x = -256, z = -240. The row needs the integer division before the cast.
    float x = static_cast<float>(i % 35) * 16.0f - 272.0f;
    float z = static_cast<float>(i / 35) * 10.0f - 250.0f;
    pickup.transform().setPosition({x, field.heightAt(x, z) + 3.0f, z});
  }
  // Declared after the engine, so it leaves the overlay registry before the engine is destroyed.
  Panel panel;
  timeFrames(state, engine, renderer, sceneFrameMs);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN because the ratio can be worked out only after both
// benchmarks have run.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Both means are needed, also to avoid dividing by zero. The target is only printed: the exit
  // code does not depend on the ratio.
  if (emptyFrameMs > 0.0 && sceneFrameMs > 0.0) {
    std::printf("scene frame %.2f ms / empty frame %.2f ms = %.2fx (target: at most 2x)\n",
                sceneFrameMs, emptyFrameMs, sceneFrameMs / emptyFrameMs);
  }
  return 0;
}
