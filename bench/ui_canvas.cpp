// One frame of UI work for a busy panel: the pointer raycast, the event system's
// pass and the canvas draw, over four layers of 50 buttons each with an icon and
// a label; and painting a shipped sprite description.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace {

using namespace engine;

// Counts what a renderer would receive.
class CountingDraw2D : public Draw2D {
 public:
  // Both counters add up over all the draws made with this object; they are a sink for the work,
  // not a figure per frame.
  void triangles(const std::vector<Vertex2D>& v, const engine::Image*) override {
    vertices += v.size();
  }
  void text(const std::string&, const Rect&, const TextStyle&) override { ++texts; }
  // Text measures as zero by zero, so no font is needed.
  Vec2 measureText(const std::string&, const TextStyle&, float) override { return {}; }
  void pushClip(const Rect&) override {}
  void popClip() override {}
  std::size_t vertices = 0;
  std::size_t texts = 0;
};

// Builds 4 layers of 50 buttons, and a button brings three graphics (its own image, the icon and
// the label), so 600 graphics in all. The engine member is constructed before the constructor's
// body runs, which the objects created there rely on.
struct BusyCanvas {
  BusyCanvas() {
    Screen::setSize(1080, 1920);
    engine.addModule(std::make_unique<ui::UiModule>());
    GameObject::create("EventSystem").addComponent<ui::EventSystem>();
    canvas = &GameObject::create("Canvas");
    canvas->addComponent<ui::Canvas>();
    for (int layer = 0; layer < 4; ++layer) {
      GameObject& root = GameObject::create("Layer", &canvas->transform());
      ui::RectTransform::of(root).stretchToParent();
      for (int i = 0; i < 50; ++i) {
        GameObject& button = GameObject::create("Btn", &root.transform());
        auto& rect = ui::RectTransform::of(button);
        // Five columns and ten rows, 20 units apart: button 7 is column 2, row 1, at x = 0, y =
        // -620. The four layers use the same places, so their buttons lie on top of one another.
        rect.setAnchoredPosition({float(i % 5) * 200 - 400, float(i / 5) * 180 - 800});
        rect.setSizeDelta({180, 160});
        button.addComponent<ui::Image>();
        button.addComponent<ui::Button>();
        GameObject& icon = GameObject::create("Icon", &button.transform());
        ui::RectTransform::of(icon).setSizeDelta({64, 64});
        auto& image = icon.addComponent<ui::Image>();
        image.setType(ui::ImageType::Filled);
        image.setFillMethod(ui::FillMethod::Radial360);
        image.setFillAmount(0.6f);
        GameObject& label = GameObject::create("Txt", &button.transform());
        ui::RectTransform::of(label).setSizeDelta({180, 40});
        label.addComponent<ui::Text>().setText("Label");
      }
    }
  }
  Engine engine;
  GameObject* canvas = nullptr;
};

// The point is the middle of the 1080 x 1920 screen. The hits are summed and handed to
// DoNotOptimize so the calls cannot be dropped as unused.
void RaycastThrough200Buttons(benchmark::State& state) {
  BusyCanvas ui;
  std::size_t hits = 0;
  for (auto _ : state)
    hits += ui::EventSystem::raycastAll({540, 960}).size();
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(RaycastThrough200Buttons);

void EventSystemFrameWithPointerMoving(benchmark::State& state) {
  BusyCanvas ui;
  auto* events = ui::EventSystem::current();
  float x = 0;
  for (auto _ : state) {
    // Steps 7, 14 and so on up to 1001, then back to 0, so the pointer stays within the 1080 wide
    // screen and has moved before each pass.
    x = x > 1000 ? 0 : x + 7;
    Input::movePointer({x, 960});
    Input::beginFrame();
    events->process();
  }
}
BENCHMARK(EventSystemFrameWithPointerMoving);

// Calls the canvas directly, so the time is that of producing the geometry, without a renderer
// behind it.
void DrawCanvasOf600Graphics(benchmark::State& state) {
  BusyCanvas ui;
  CountingDraw2D draw;
  auto* canvas = ui.canvas->getComponent<ui::Canvas>();
  for (auto _ : state)
    canvas->drawOverlay(draw);
  benchmark::DoNotOptimize(draw.vertices);
}
BENCHMARK(DrawCanvasOf600Graphics);

void PaintMapSprite(benchmark::State& state) {
  for (auto _ : state) {
    // Without this the library could hand back the sprite it already holds, and the painting would
    // be timed just once. The clear after the loop leaves nothing behind for other benchmarks.
    ui::SpriteLibrary::clear();
    benchmark::DoNotOptimize(ui::SpriteLibrary::load("UI/Map/Map_1"));
  }
  ui::SpriteLibrary::clear();
}
BENCHMARK(PaintMapSprite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
