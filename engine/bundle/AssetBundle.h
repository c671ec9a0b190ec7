#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/Asset.h"
#include "engine/bundle/BundleArchive.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

// An open bundle file. Opening reads the file's directory and index and keeps the
// file open; an asset's member is inflated when the asset is first loaded (see
// BundleArchive). Loading the same asset twice gives the same object. Main thread
// only; the asynchronous open and load do their file work on a worker thread.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // Throws BundleError naming the file when it is missing or damaged.
  static std::shared_ptr<AssetBundle> loadFromFile(const std::filesystem::path& file);
  // Opens on a worker thread; the request completes on the main thread.
  static std::shared_ptr<AssetBundleCreateRequest> loadFromFileAsync(
      const std::filesystem::path& file);
  // Makes the open bundle from what a worker opened; the request's completion calls it.
  static std::shared_ptr<AssetBundle> fromArchive(std::shared_ptr<BundleArchive> archive);

  // Every bundle open now, in the order the opens completed.
  static std::vector<std::shared_ptr<AssetBundle>> allLoaded();
  // Unloads every open bundle, wherever it was opened.
  static void unloadAll();

  explicit AssetBundle(std::shared_ptr<BundleArchive> archive);
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // The file name, which is the bundle's name in the manifest.
  std::string name() const { return file_.filename().string(); }
  bool loaded() const { return archive_ != nullptr; }
  // Throws BundleError once unloaded.
  void requireLoaded() const;
  // Empty once unloaded.
  std::vector<std::string> assetNames() const;
  // What loads read from, for a worker to load with; null once unloaded.
  const std::shared_ptr<BundleArchive>& archive() const { return archive_; }

  // By full name ("Prefabs/hero/hero_01") or last segment ("hero_01"); null when the
  // bundle holds no such asset (of that type). Throws BundleError once unloaded, or
  // naming the member when its member is damaged or too large.
  std::shared_ptr<const Asset> loadAsset(std::string_view name) const;
  std::shared_ptr<const Asset> loadAsset(std::string_view name, AssetType type) const;
  template <class T>
  std::shared_ptr<const T> loadAsset(std::string_view name) const {
    return std::dynamic_pointer_cast<const T>(loadAsset(name, T::kType));
  }
  // Completes on the main thread, at the next routine step of a frame.
  std::shared_ptr<AssetBundleRequest> loadAssetAsync(std::string name,
                                                     std::optional<AssetType> type = {});

  // Closes the bundle. Assets already loaded from it, and objects made from them,
  // stay alive with their holders.
  void unload();

 private:
  std::shared_ptr<const Asset> find(std::string_view name,
                                    const std::optional<AssetType>& type) const;

  std::filesystem::path file_;
  std::shared_ptr<BundleArchive> archive_;  // null once unloaded
};

}  // namespace engine
