#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/Asset.h"

namespace engine {

// Reads a bundle file: a zip archive of asset files under their resource paths and
// the index "AssetBundleIndex.json", which lists each asset as
//   { "name": "Prefabs/hero/hero_01", "file": "Prefabs/hero/hero_01.json", "type": "GameObject" }.
// Every member is unpacked and checked against its checksum, and every asset made,
// before read() returns; it touches no engine state, so it may run on any thread.
class BundleArchive {
 public:
  static constexpr const char* kIndexMember = "AssetBundleIndex.json";

  struct Contents {
    std::filesystem::path file;
    std::vector<std::shared_ptr<const Asset>> assets;  // in index order
  };

  // Throws BundleError naming the file when it is missing or damaged, or when a
  // member's name would lead outside the archive (".." or an absolute path).
  static Contents read(const std::filesystem::path& file);

  // A member name that stays inside the archive: relative, no "..", no backslash.
  static bool safeMemberName(const std::string& name);
};

}  // namespace engine
