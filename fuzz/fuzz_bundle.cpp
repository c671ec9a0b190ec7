// A bundle file as the reader finds it in the streaming-assets folder: opened, then
// every asset its index lists loaded, a manifest's lists read through. A damaged or
// hostile file may only ever give a BundleError. An input that is no zip archive
// ("PK" first) lists members instead, each a name line and its bytes, the members
// apart by a line "====": they are packed into a stored archive with true
// checksums, so that mutations reach the index and the assets.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleError.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/core/Paths.h"
#include "fuzz/FuzzQuiet.h"
#include "fuzz/FuzzZip.h"

namespace {

void readManifest(const engine::BundleManifest& manifest) {
  for (const std::string& bundle : manifest.allAssetBundles()) {
    manifest.directDependencies(bundle);
    manifest.allDependencies(bundle);
  }
}

void loadEveryAsset(engine::AssetBundle& bundle) {
  const auto names = bundle.assetNames();
  for (const std::string& name : std::set<std::string>(names.begin(), names.end())) {
    try {
      auto asset = bundle.loadAsset(name);
      if (auto manifest = std::dynamic_pointer_cast<const engine::BundleManifest>(asset))
        readManifest(*manifest);
    } catch (const engine::BundleError&) {
      // One damaged member leaves the others loadable.
    }
  }
}

std::string bundleBytes(std::string_view input) {
  if (input.starts_with("PK"))
    return std::string(input);
  std::vector<std::pair<std::string, std::string>> members;
  constexpr std::string_view kApart = "\n====\n";
  while (!input.empty()) {
    std::string_view member = input.substr(0, input.find(kApart));
    input.remove_prefix(std::min(input.size(), member.size() + kApart.size()));
    auto endOfName = std::min(member.find('\n'), member.size());
    members.emplace_back(std::string(member.substr(0, endOfName)),
                         std::string(member.substr(std::min(member.size(), endOfName + 1))));
  }
  return StoredZip(members);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzQuiet("bundle");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = engine::Paths::persistentData() / "fuzz_bundle";
  const std::string bytes =
      bundleBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  try {
    loadEveryAsset(*engine::AssetBundle::loadFromFile(file));
  } catch (const engine::BundleError&) {
    // A clear error is the answer to a damaged file.
  }
  engine::AssetBundle::unloadAll();
  return 0;
}
