#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleRequest.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/BundleObject.h"
#include "engine/tasks/Routines.h"
#include "game/foundation/SingletonMonoBase.h"

// Loads assets out of the bundles in the streaming-assets folder. Before it opens a
// bundle it opens the bundles the manifest says it depends on, and it keeps every
// bundle it opened until it is unloaded. A template comes back as a new instance.
// Overlapping loads share the opens in flight, so every file is opened once.
class AssetBundleManager : public SingletonMonoBase<AssetBundleManager> {
  ENGINE_COMPONENT(AssetBundleManager)
 public:
  using Callback = std::function<void(engine::BundleObject)>;

  // The asset after the copy rule; empty when the bundle has no such asset. Throws
  // engine::BundleError naming the file when a bundle cannot be opened or the asset
  // cannot be read, or naming the bundle when its name would lead outside the folder.
  engine::BundleObject LoadResource(const std::string& abName, const std::string& resName);
  engine::BundleObject LoadResource(const std::string& abName, const std::string& resName,
                                    engine::AssetType type);
  template <class T>
  engine::BundleObject::As<T> LoadResource(const std::string& abName, const std::string& resName) {
    LoadAssetBundle(abName);
    return CopyRule(LoadFrom(CachedBundle(abName), resName, engine::BundleObject::typeFor<T>()))
        .template as<T>();
  }

  // The callback runs once, in a later frame, never during this call. A bundle that
  // cannot be opened ends the load with an error in the log, without a callback.
  void LoadResourceAsync(const std::string& abName, const std::string& resName, Callback callBack);
  void LoadResourceAsync(const std::string& abName, const std::string& resName,
                         engine::AssetType type, Callback callBack);
  template <class T>
  void LoadResourceAsync(const std::string& abName, const std::string& resName,
                         std::function<void(engine::BundleObject::As<T>)> callBack) {
    engine::Routines::start(ReallyLoadResourceAsync<T>(abName, resName, std::move(callBack)),
                            gameObject());
  }

  // Objects already loaded from the bundle stay alive; its dependencies stay open.
  void UnloadAssetBundle(const std::string& abName);
  // Unloads every open bundle and forgets the manifest.
  void Clear();

 private:
  using OpenRequest = std::shared_ptr<engine::AssetBundleCreateRequest>;

  static std::string AssetBundlePath();
  static std::string MainAssetBundleName() { return "Android"; }
  // AssetBundlePath() joined to the name; throws engine::BundleError for a name that
  // would lead outside that folder (from a caller or from the manifest).
  static std::string BundleFile(const std::string& fileName);

  void LoadAssetBundle(const std::string& abName);
  engine::Routine LoadAssetBundleAsync(std::string abName);
  engine::Routine ReallyLoadResourceAsync(std::string abName, std::string resName,
                                          Callback callBack);
  engine::Routine ReallyLoadResourceAsync(std::string abName, std::string resName,
                                          engine::AssetType type, Callback callBack);
  template <class T>
  engine::Routine ReallyLoadResourceAsync(
      std::string abName, std::string resName,
      std::function<void(engine::BundleObject::As<T>)> callBack) {
    engine::RoutineHandle bundleLoad = StartBundleLoad(abName);
    co_await engine::waitForRoutine(bundleLoad);
    auto request = CachedBundle(abName).loadAssetAsync(resName, engine::BundleObject::typeFor<T>());
    co_await request->completion();
    callBack(CopyRule(request->asset()).template as<T>());
  }
  engine::RoutineHandle StartBundleLoad(const std::string& abName);

  // Opens of bundle files: a synchronous one takes over an open in flight for the
  // same file; an asynchronous one joins it.
  std::shared_ptr<engine::AssetBundle> OpenNow(const std::string& fileName);
  OpenRequest StartOpen(const std::string& fileName);
  std::shared_ptr<engine::AssetBundle> Adopt(const std::string& fileName,
                                             const OpenRequest& request);

  // The manifest asset of the open manifest bundle; a manifest bundle without a
  // readable one is closed again, so that the next load opens it afresh.
  void LoadManifestNow();
  std::shared_ptr<engine::AssetBundleRequest> StartManifestLoad();
  void AdoptManifest(const std::shared_ptr<engine::AssetBundleRequest>& request);
  void StoreManifest(const std::shared_ptr<const engine::Asset>& asset, const std::string& error);

  engine::AssetBundle& CachedBundle(const std::string& abName) const;
  static std::shared_ptr<const engine::Asset> LoadFrom(const engine::AssetBundle& bundle,
                                                       const std::string& resName,
                                                       std::optional<engine::AssetType> type);
  static engine::BundleObject CopyRule(std::shared_ptr<const engine::Asset> asset);

  std::map<std::string, std::shared_ptr<engine::AssetBundle>> assetBundleDict;
  std::shared_ptr<engine::AssetBundle> _mainAssetBundle;
  std::shared_ptr<const engine::BundleManifest> _manifest;
  // Opens and the manifest load in flight, shared by overlapping loads.
  std::map<std::string, OpenRequest> _opening;
  std::shared_ptr<engine::AssetBundleRequest> _manifestLoading;
};
