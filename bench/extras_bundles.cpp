// Loading from asset bundles through AssetBundleManager: the shipped hero template
// from a bundle already open, and the first load of a bundle with two dependencies
// (the manifest, then the animators and the swords, then the hero).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "game/extras/AssetBundleManager.h"
#include "game/foundation/SingletonRegistry.h"
#include "game/setup/GameSetup.h"

namespace {

namespace fs = std::filesystem;

// The shipped hero, its animator and the swords, packed as three bundles into a
// temporary asset folder; the shipped folder stays reachable as an overlay for
// what the hero names (its animator controller).
class BundleBench {
 public:
  BundleBench() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("fs-bench-bundles-" + std::to_string(rd()));
    fs::path source = root_ / "source";
    fs::path shipped = FS_SHIPPED_ASSETS;
    for (const char* folder : {"Prefabs/hero", "Prefabs/Weapon", "Animators"}) {
      fs::create_directories(source / folder);
      fs::copy(shipped / folder, source / folder, fs::copy_options::recursive);
    }
    // The hero bundle also names its sword, so that it has two dependencies.
    std::ofstream(source / "Prefabs/hero/Loadout.json")
        << R"({ "name": "Loadout", "weapon": "Prefabs/Weapon/weapone_1_a" })";
    fs::create_directories(root_ / "assets");
    engine::Paths::setAssets(root_ / "assets");
    engine::Paths::addAssetOverlay(shipped);
    std::string command = std::string("python3 '") + FS_BUNDLE_BUILDER + "' --assets '" +
                          source.string() + "' --out '" +
                          engine::Paths::streamingAssets().string() +
                          "' animators=Animators swords=Prefabs/Weapon hero=Prefabs/hero"
                          " > /dev/null";
    ok_ = std::system(command.c_str()) == 0;
    engine::Log::setMinimumLevel(engine::LogLevel::Warning);
    engine_ = CreateGameEngine({});
    engine::GameObject::create("Bundles").addComponent<AssetBundleManager>();
  }
  ~BundleBench() {
    engine::AssetBundle::unloadAll();
    engine_.reset();
    SingletonRegistry::resetAllForTests();
    engine::Paths::clearAssetOverlays();
    engine::Paths::setAssets({});
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  bool ok() const { return ok_; }
  AssetBundleManager& manager() { return *AssetBundleManager::Instance(); }
  engine::World& world() { return engine_->world(); }
  void runFrame() { engine_->runFrames(1); }

 private:
  fs::path root_;
  bool ok_ = false;
  std::unique_ptr<engine::Engine> engine_;
};

void destroyAll(std::vector<engine::GameObject*>& made, engine::World& world) {
  for (engine::GameObject* o : made)
    engine::GameObject::destroy(*o);
  world.flushDestroys();
  made.clear();
}

void LoadHeroTemplateFromCachedBundle(benchmark::State& state) {
  BundleBench bench;
  if (!bench.ok()) {
    state.SkipWithError("the bundle builder failed");
    return;
  }
  bench.manager().LoadResource("hero", "hero_01");
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    engine::BundleObject hero = bench.manager().LoadResource("hero", "hero_01");
    made.push_back(hero.gameObject());
    if (made.size() == 256) {
      state.PauseTiming();
      destroyAll(made, bench.world());
      state.ResumeTiming();
    }
  }
  destroyAll(made, bench.world());
}
BENCHMARK(LoadHeroTemplateFromCachedBundle)->Unit(benchmark::kMicrosecond);

// The same hero from the asset folder, for comparison.
void InstantiateHeroFromTheAssetFolder(benchmark::State& state) {
  BundleBench bench;
  engine::Resources::loadPrefab("Prefabs/hero/hero_01");
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    made.push_back(&engine::Resources::instantiate("Prefabs/hero/hero_01"));
    if (made.size() == 256) {
      state.PauseTiming();
      destroyAll(made, bench.world());
      state.ResumeTiming();
    }
  }
  destroyAll(made, bench.world());
}
BENCHMARK(InstantiateHeroFromTheAssetFolder)->Unit(benchmark::kMicrosecond);

// Opening the manifest bundle and three bundle files from disk (the system's file
// cache is warm) and making the hero, synchronously.
void OpenManifestAndBundleWithTwoDependenciesCold(benchmark::State& state) {
  BundleBench bench;
  if (!bench.ok()) {
    state.SkipWithError("the bundle builder failed");
    return;
  }
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    engine::BundleObject hero = bench.manager().LoadResource("hero", "hero_01");
    state.PauseTiming();
    if (engine::AssetBundle::allLoaded().size() != 4)
      state.SkipWithError("expected four bundle files open");
    made.push_back(hero.gameObject());
    destroyAll(made, bench.world());
    bench.manager().Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenManifestAndBundleWithTwoDependenciesCold)->Unit(benchmark::kMicrosecond);

// The same open done asynchronously: the files are read on worker threads, one after
// another, while headless frames run as fast as they can; timed until the callback.
void OpenManifestAndBundleWithTwoDependenciesColdAsync(benchmark::State& state) {
  BundleBench bench;
  if (!bench.ok()) {
    state.SkipWithError("the bundle builder failed");
    return;
  }
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    engine::GameObject* hero = nullptr;
    bench.manager().LoadResourceAsync("hero", "hero_01",
                                      [&hero](engine::BundleObject o) { hero = o.gameObject(); });
    while (!hero)
      bench.runFrame();
    state.PauseTiming();
    made.push_back(hero);
    destroyAll(made, bench.world());
    bench.manager().Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenManifestAndBundleWithTwoDependenciesColdAsync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
