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

void forget(const AssetBundle* bundle) {
  std::erase_if(openBundles(), [bundle](const std::weak_ptr<AssetBundle>& w) {
    auto b = w.lock();
    return !b || b.get() == bundle;
  });
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::loadFromFile(const std::filesystem::path& file) {
  return fromContents(BundleArchive::read(file));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::loadFromFileAsync(
    const std::filesystem::path& file) {
  return AssetBundleCreateRequest::start(file);
}

std::shared_ptr<AssetBundle> AssetBundle::fromContents(BundleArchive::Contents contents) {
  auto bundle = std::make_shared<AssetBundle>(std::move(contents));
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
  for (const auto& bundle : allLoaded())
    bundle->unload();
  openBundles().clear();
}

AssetBundle::AssetBundle(BundleArchive::Contents contents) : contents_(std::move(contents)) {}

std::vector<std::string> AssetBundle::assetNames() const {
  std::vector<std::string> names;
  for (const auto& asset : contents_.assets)
    names.push_back(asset->name());
  return names;
}

std::shared_ptr<const Asset> AssetBundle::loadAsset(std::string_view name) const {
  return find(name, std::nullopt);
}

std::shared_ptr<const Asset> AssetBundle::loadAsset(std::string_view name, AssetType type) const {
  return find(name, type);
}

std::shared_ptr<const Asset> AssetBundle::find(std::string_view name,
                                               const std::optional<AssetType>& type) const {
  if (!loaded_)
    throw BundleError("bundle file \"" + file().string() + "\" was unloaded");
  auto fits = [&type](const Asset& a) { return !type || a.type() == *type; };
  // A full name wins over a short one, so that two files of one short name stay reachable.
  for (const auto& asset : contents_.assets) {
    if (asset->name() == name && fits(*asset))
      return asset;
  }
  for (const auto& asset : contents_.assets) {
    if (asset->shortName() == name && fits(*asset))
      return asset;
  }
  return nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::loadAssetAsync(std::string name,
                                                                std::optional<AssetType> type) {
  return AssetBundleRequest::start(shared_from_this(), std::move(name), type);
}

void AssetBundle::unload() {
  if (!loaded_)
    return;
  loaded_ = false;
  contents_.assets.clear();
  forget(this);
}

}  // namespace engine
