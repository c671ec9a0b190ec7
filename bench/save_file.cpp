// Writing and reading one account's save: a record with 3 heroes, 5 swords and 8 maps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "game/data/ConfigManger.h"

namespace {

// Gives the save a folder of its own for as long as the object lives; it must exist before
// fullRecord reads or writes anything.
class SaveFolder {
 public:
  SaveFolder() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("fs-bench-save-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    engine::Paths::setPersistentData(dir_);
    engine::Device::overrideUniqueIdentifier("bench-device");
    engine::Settings::set("save.key", "583091746");
    engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  }
  ~SaveFolder() {
    // The path is let go before the folder is deleted. The error code overload keeps a failed
    // removal from throwing out of the destructor.
    engine::Paths::setPersistentData({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
};

// Reads from the still empty folder, then unlocks from id 2 on, as a new record already holds the
// first entry: 1 map plus 7 unlocked gives the 8 that BM_ReadJson checks.
ConfigManger& fullRecord() {
  ConfigManger& c = ConfigManger::Instance();
  c.ReadJson("bench");
  for (int id = 2; id <= 3; ++id)
    c.UnlockHeroData(id);
  for (int id = 2; id <= 5; ++id)
    c.UnlockWeaponData(id);
  for (int id = 2; id <= 8; ++id)
    c.UnlockMapData(id);
  c.AddHeroLv(2, 12, 103, 12);
  c.UserData.OnHookTime = 1'790'000'000;
  return c;
}

void BM_SaveJson(benchmark::State& state) {
  SaveFolder folder;
  ConfigManger& c = fullRecord();
  for (auto _ : state)
    c.SaveJson();
  // The singleton outlives this function, so it is reset here for the next benchmark to start from
  // a new record.
  ConfigManger::ResetForTests();
}
BENCHMARK(BM_SaveJson)->Unit(benchmark::kMicrosecond);

void BM_ReadJson(benchmark::State& state) {
  SaveFolder folder;
  ConfigManger& c = fullRecord();
  c.SaveJson();
  for (auto _ : state) {
    c.ReadJson("bench");
    benchmark::DoNotOptimize(c.UserData.MapDataList.size());
  }
  // Keeps a read that lost the record from being reported as a fast one.
  if (c.UserData.MapDataList.size() != 8)
    state.SkipWithError("the save did not read back");
  ConfigManger::ResetForTests();
}
BENCHMARK(BM_ReadJson)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
