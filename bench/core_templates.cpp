// Instantiating and destroying the 1,750 pick-ups of an Exploration run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Paths.h"
#include "engine/runtime/Engine.h"

namespace {

class Spin : public engine::Component {
  ENGINE_COMPONENT(Spin)
 public:
  float speed = 90.0f;
  engine::Ref<engine::Transform> pivot;
  void serialize(engine::Fields& f) override {
    // The names given here match the keys in kTemplate; renaming one means renaming the other.
    f.field("speed", speed);
    f.field("pivot", pivot);
  }
};

// One instance is three objects with two Spin components, so a pass of 1,750 makes 5,250 objects
// and 3,500 components. The root's pivot refers to its child "Glow" by name.
const char* kTemplate = R"({
  "name": "StoneItem", "layer": 10,
  "components": [ { "type": "Spin", "speed": 120, "pivot": "Glow" } ],
  "children": [
    { "name": "Glow", "position": [0, 0.5, 0], "components": [ { "type": "Spin" } ] },
    { "name": "Shadow", "scale": [1, 0.1, 1] }
  ]
})";

void InstantiateAndDestroy1750(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "fs-bench-templates";
  std::filesystem::create_directories(dir / "Prefabs");
  std::ofstream(dir / "Prefabs" / "Stone.json") << kTemplate;
  engine::Paths::setAssets(dir);
  engine::Engine engine;
  // The template names its component by the string "Spin", so the type is registered before the
  // prefab is loaded.
  engine.registry().add<Spin>();
  engine::GameObject& root = engine::GameObject::create("ItemRoot");
  // Loaded once ahead of the loop, which keeps the cost of a first load out of the timed passes.
  engine::Resources::loadPrefab("Prefabs/Stone");
  for (auto _ : state) {
    for (int i = 0; i < 1750; ++i) {
      engine::Resources::instantiate("Prefabs/Stone", &root.transform());
    }
    for (engine::Transform* child : root.transform().children())
      engine::GameObject::destroy(child->gameObject());
    // Flushed within the pass, so destruction is timed too and the next pass does not inherit this
    // one's objects.
    engine.world().flushDestroys();
  }
  engine::Paths::setAssets({});
}
BENCHMARK(InstantiateAndDestroy1750)->Unit(benchmark::kMillisecond);

class Busy : public engine::Component {
 public:
  float value = 0;

 protected:
  // With one update and one fixed step in a frame, value ends 1.0 - 0.5 = 0.5 higher.
  void update() override { value += 1.0f; }
  void fixedUpdate() override { value -= 0.5f; }
};

void FrameWith2000Components(benchmark::State& state) {
  engine::Engine engine;
  engine.clock().setTargetFrameRate(50);  // one physics step per frame
  for (int i = 0; i < 2000; ++i)
    engine::GameObject::create("busy").addComponent<Busy>();
  // An untimed frame first, so that work done only on a component's first frame is not measured.
  engine.runFrames(1);
  for (auto _ : state)
    engine.frame(0.02);
}
BENCHMARK(FrameWith2000Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
