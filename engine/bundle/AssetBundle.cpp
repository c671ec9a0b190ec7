/*
 * Opens bundles, keeps a process-wide list of the open ones and passes loads on to each bundle's
 * archive. Both ways of opening end in fromArchive, which adds the bundle to the list; unload
 * drops the archive and takes the bundle off it. A null archive_ is the one sign of an unloaded
 * bundle.
 */
#include "engine/bundle/AssetBundle.h"

#include <algorithm>

#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleRequest.h"
#include "engine/bundle/BundleError.h"

namespace engine {

namespace {

// Weak, so that a bundle nobody holds any more closes by itself.
std::vector<std::weak_ptr<AssetBundle>>& openBundles() {
  static std::vector<std::weak_ptr<AssetBundle>> list;
  return list;
}

// Also sweeps out entries whose bundle has already died, since those stay in the list until
// something erases them.
void forget(const AssetBundle* bundle) {
  std::erase_if(openBundles(), [bundle](const std::weak_ptr<AssetBundle>& w) {
    auto b = w.lock();
    return !b || b.get() == bundle;
  });
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::loadFromFile(const std::filesystem::path& file) {
  return fromArchive(BundleArchive::open(file));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::loadFromFileAsync(
    const std::filesystem::path& file) {
  return AssetBundleCreateRequest::start(file);
}

std::shared_ptr<AssetBundle> AssetBundle::fromArchive(std::shared_ptr<BundleArchive> archive) {
  auto bundle = std::make_shared<AssetBundle>(std::move(archive));
  openBundles().push_back(bundle);
  return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::allLoaded() {
  std::vector<std::shared_ptr<AssetBundle>> out;
  for (const auto& w : openBundles()) {
    if (auto b = w.lock())
      out.push_back(std::move(b));
  }
  return out;
}

void AssetBundle::unloadAll() {
  // Walks the copy that allLoaded returns, because each unload erases from openBundles() and would
  // invalidate a loop over the list itself. The copy also keeps each bundle alive during its call.
  for (const auto& bundle : allLoaded())
    bundle->unload();
  openBundles().clear();
}

// file_ is declared before archive_, so the path is copied before the pointer is moved from. The
// archive must not be null.
AssetBundle::AssetBundle(std::shared_ptr<BundleArchive> archive)
    : file_(archive->file()), archive_(std::move(archive)) {}

void AssetBundle::requireLoaded() const {
  if (!archive_)
    throw BundleError("bundle file \"" + file().string() + "\" was unloaded");
}

std::vector<std::string> AssetBundle::assetNames() const {
  std::vector<std::string> names;
  if (archive_) {
    for (const auto& entry : archive_->entries())
      names.push_back(entry.name);
  }
  return names;
}

std::shared_ptr<const Asset> AssetBundle::loadAsset(std::string_view name) const {
  // No type given means that an asset of any kind matches.
  return find(name, std::nullopt);
}

std::shared_ptr<const Asset> AssetBundle::loadAsset(std::string_view name, AssetType type) const {
  return find(name, type);
}

std::shared_ptr<const Asset> AssetBundle::find(std::string_view name,
                                               const std::optional<AssetType>& type) const {
  requireLoaded();
  return archive_->load(name, type);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::loadAssetAsync(std::string name,
                                                                std::optional<AssetType> type) {
  // shared_from_this needs a bundle owned by a shared_ptr, as fromArchive makes it. An unloaded
  // bundle does not throw here; the request reports it in error().
  return AssetBundleRequest::start(shared_from_this(), std::move(name), type);
}

void AssetBundle::unload() {
  if (!archive_)
    return;
  // A load on a worker holds the archive until it ends; then the file closes.
  archive_.reset();
  forget(this);
}

}  // namespace engine
