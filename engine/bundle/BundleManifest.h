#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/bundle/AssetOf.h"

namespace engine {

// The asset "AssetBundleManifest" of the manifest bundle: every bundle the build
// made, with its direct dependencies and its complete list (direct and indirect,
// each bundle after the bundles it needs, so that opening in list order never
// opens a bundle before one it depends on).
class BundleManifest : public AssetOf<AssetType::Manifest> {
 public:
  // Throws JsonError when the bytes are no manifest.
  BundleManifest(std::string name, std::string bytes);

  std::vector<std::string> allAssetBundles() const;
  // Empty for a bundle the manifest does not know.
  const std::vector<std::string>& directDependencies(const std::string& bundle) const;
  const std::vector<std::string>& allDependencies(const std::string& bundle) const;

 private:
  struct Entry {
    std::vector<std::string> direct;
    std::vector<std::string> all;
  };
  std::vector<std::string> order_;
  std::map<std::string, Entry> bundles_;
};

}  // namespace engine
