/*
 * Times one physics step over a fixed field of trigger spheres while three kinematic bodies move
 * through it. The scene is built once, and each iteration casts a ray and moves every sword, then
 * steps the world by 0.02 s. The positions depend only on the frame number, so every run flies the
 * same path.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// A run's worth of content: the terrain, 1,750 trigger pick-ups spread over it and
// three swords (the player and two rivals) flying across them.
struct RunScene {
  RunScene() {
    physics = &engine.addModule(std::make_unique<PhysicsWorld>());
    GameObject& ground = GameObject::create("Terrain");
    ground.setLayer(LayerMask::kGround);
    auto& terrain = ground.addComponent<TerrainCollider>();
    terrain.setParams(Heightfield::Params{});
    const Heightfield& field = terrain.heightfield();

    GameObject& itemRoot = GameObject::create("ItemRoot");
    for (int i = 0; i < 1750; ++i) {
      // A grid of 50 columns and 35 rows: item 0 lies at (-280, -280), and item 1749, in column 49
      // and row 34, at (268.8, 264).
      float x = -280.0f + static_cast<float>(i % 50) * 11.2f;
      float z = -280.0f + static_cast<float>(i / 50) * 16.0f;
      GameObject& item = GameObject::create("StoneItem", &itemRoot.transform());
      item.setLayer(LayerMask::kItem);
      item.transform().setPosition({x, field.heightAt(x, z) + 3.0f, z});
      item.addComponent<SphereCollider>().setTrigger(true);
    }
    for (int i = 0; i < 3; ++i) {
      GameObject& sword = GameObject::create("WeaponRoot");
      sword.setLayer(LayerMask::kPlayer);
      auto& body = sword.addComponent<Rigidbody>();
      body.setKinematic(true);
      sword.addComponent<SphereCollider>().setTrigger(true);
      swords.push_back(&body);
    }
    // The local variable hides the member, hence this->. The pointer refers to the height field
    // obtained from the terrain component, so that component has to stay alive while fly() is
    // used.
    this->field = &field;
  }

  void fly(int frame) {
    const int probeMask = LayerMask::getMask("Ground", "Obstacle");
    for (std::size_t i = 0; i < swords.size(); ++i) {
      float t = static_cast<float>(frame) * 0.02f;
      // Both coordinates wrap after 500 units, so the swords never leave the area. Sword 0 at
      // frame 100 has t = 2 and is at x = -190, z = -200.
      float x = -250.0f + static_cast<float>(i) * 40.0f + std::fmod(t * 30.0f, 500.0f);
      float z = -250.0f + std::fmod(t * 25.0f + static_cast<float>(i) * 100.0f, 500.0f);
      Vec3 at{x, field->heightAt(x, z) + 3.0f, z};
      // The ray starts 3 above the terrain and is 10 long, so it reaches past the ground below.
      benchmark::DoNotOptimize(Physics::raycast(at, Vec3::down(), 10.0f, probeMask));
      swords[i]->movePosition(at);
    }
    physics->physicsStep(0.02f);
  }

  // Declared first, so it exists before the constructor body adds the physics module to it. The
  // pointers below own nothing.
  Engine engine;
  PhysicsWorld* physics = nullptr;
  const Heightfield* field = nullptr;
  std::vector<Rigidbody*> swords;
};

void physicsStep(benchmark::State& state) {
  RunScene scene;
  int frame = 0;
  // The timed loop carries on from frame 10, so the swords do not jump when timing starts.
  for (int i = 0; i < 10; ++i)
    scene.fly(frame++);  // settles the broad phase's static set
  for (auto _ : state)
    scene.fly(frame++);
  state.counters["colliders"] = static_cast<double>(scene.physics->colliderCount());
}

}  // namespace

BENCHMARK(physicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
