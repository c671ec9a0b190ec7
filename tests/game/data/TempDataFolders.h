#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "game/data/ConfigManger.h"

namespace datatest {

// The key the shipped settings hold; tests set it explicitly so they do not
// depend on which settings happen to be loaded.
inline const std::string kSaveKey = "583091746";

// A throw-away data folder (and, when asked, an asset folder) for one test, a
// pinned device id and no ConfigManger left over from the previous test.
class TempDataFolders {
 public:
  TempDataFolders() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("fs-data-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(data());
    engine::Paths::setPersistentData(data());
    engine::Device::overrideUniqueIdentifier("device-A");
    engine::Settings::set("save.key", kSaveKey);
    ConfigManger::ResetForTests();
  }
  ~TempDataFolders() {
    ConfigManger::ResetForTests();
    engine::Settings::set("save.key", kSaveKey);
    engine::Device::overrideUniqueIdentifier("");
    engine::Paths::setPersistentData({});
    engine::Paths::setAssets({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempDataFolders(const TempDataFolders&) = delete;
  TempDataFolders& operator=(const TempDataFolders&) = delete;

  std::filesystem::path data() const { return root_ / "data"; }
  std::filesystem::path assets() const { return root_ / "assets"; }

  // Switches resources to a private asset folder holding the given table files
  // ("tbgame_tbhero" -> JSON text); tables not given are copied from the shipped ones.
  void useTables(const std::map<std::string, std::string>& files) const {
    auto dir = assets() / "GenerateDatas" / "json";
    std::filesystem::create_directories(dir);
    engine::Paths::setAssets({});
    const auto shipped = engine::Paths::assets() / "GenerateDatas" / "json";
    for (const char* name :
         {"tbgame_tbproperty", "tbgame_tbhero", "tbgame_tbweapon", "tbgame_tblingmai"}) {
      auto target = dir / (std::string(name) + ".json");
      auto given = files.find(name);
      if (given != files.end())
        write(target, given->second);
      else
        std::filesystem::copy_file(shipped / (std::string(name) + ".json"), target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    engine::Paths::setAssets(assets());
  }

  static void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path root_;
};

}  // namespace datatest
