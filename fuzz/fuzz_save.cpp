// A save file as the game finds it on disk (the input is its text before
// scrambling, or its raw bytes when it does not scramble): read, saved again and
// read back, which must give the same record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "fuzz/FuzzQuiet.h"
#include "game/data/ConfigManger.h"
#include "game/data/UserDataJson.h"

namespace {
std::string saveKey;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzQuiet("save");
  engine::Settings::load();
  saveKey = engine::Settings::getString("save.key");
  engine::Device::overrideUniqueIdentifier("fuzz");
  ConfigManger::Instance();  // the tables, loaded once
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path folder = engine::Paths::persistentData();
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string bytes;
  try {
    bytes = ConfigManger::StrEncryption(text, saveKey);
  } catch (const std::exception&) {
    bytes = text;  // no UTF-8 to scramble: the file holds the bytes as they are
  }
  std::ofstream(folder / "sd_fuzz.txt", std::ios::binary) << bytes;

  ConfigManger& config = ConfigManger::Instance();
  config.ReadJson("fuzz");
  std::string read = UserDataJson::toText(config.UserData);
  config.SaveJson();
  config.ReadJson("fuzz");
  if (UserDataJson::toText(config.UserData) != read) {
    std::fprintf(stderr, "the record changed on its way through the save file\n");
    std::abort();
  }
  return 0;
}
