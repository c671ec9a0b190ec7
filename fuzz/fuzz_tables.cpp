// One configuration table's file as the loader reads it (the first byte picks the
// table), with the shipped files for the other three.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "fuzz/FuzzQuiet.h"
#include "game/data/cfg/Tables.h"

namespace {

const char* const kTables[] = {"tbgame_tbproperty", "tbgame_tbhero", "tbgame_tbweapon",
                               "tbgame_tblingmai"};
std::map<std::string, std::string> shipped;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzQuiet("tables");
  for (const char* name : kTables)
    shipped[name] = engine::Resources::loadText(std::string("GenerateDatas/json/") + name);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const std::string fuzzed = kTables[data[0] % 4];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    cfg::Tables tables([&](const std::string& name) {
      return engine::Json::parse(name == fuzzed ? text : shipped.at(name));
    });
  } catch (const std::exception&) {
    // A table that cannot be built is a clear error.
  }
  return 0;
}
