#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/AssetOf.h"

namespace engine {

// The asset "AssetBundleManifest" of the manifest bundle: every bundle the build
// made, with its direct dependencies and its complete list (direct and indirect,
// each bundle after the bundles it needs, so that opening in list order never
// opens a bundle before one it depends on). Every name in it is a file name that
// the bundle folder is joined to, so a name that would lead outside that folder
// refuses the whole manifest.
class BundleManifest : public AssetOf<AssetType::Manifest> {
 public:
  struct Entry {
    std::vector<std::string> direct;
    std::vector<std::string> all;
  };
  struct Lists {
    std::vector<std::string> order;
    std::map<std::string, Entry> bundles;
  };
  // Throws JsonError when the bytes are no manifest, or name a bundle outside the folder.
  static std::shared_ptr<const Lists> parse(const std::string& bytes);
  // The lists are parse() of the bytes; manifests packed from one file share them.
  BundleManifest(std::string name, std::shared_ptr<const std::string> bytes,
                 std::shared_ptr<const Lists> lists);

  const std::shared_ptr<const Lists>& lists() const { return lists_; }
  std::vector<std::string> allAssetBundles() const;
  // Empty for a bundle the manifest does not know.
  const std::vector<std::string>& directDependencies(const std::string& bundle) const;
  const std::vector<std::string>& allDependencies(const std::string& bundle) const;

 private:
  std::shared_ptr<const Lists> lists_;
};

}  // namespace engine
