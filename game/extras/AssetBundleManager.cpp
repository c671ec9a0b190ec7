/*
 * Loads run in a fixed order: the main bundle, its manifest, the dependencies the manifest lists,
 * the bundle itself, then the asset, which passes through CopyRule. Synchronous loads do this
 * within one call, while asynchronous ones run as routines that wait between the steps. Both fill
 * assetBundleDict and share _opening, so a routine tests a slot again after its wait before it
 * stores anything there.
 */
#include "game/extras/AssetBundleManager.h"

#include <stdexcept>

#include "engine/bundle/BundleError.h"
#include "engine/bundle/RelativeName.h"
#include "engine/bundle/TemplateAsset.h"
#include "engine/core/Paths.h"

// The trailing slash lets BundleFile append a name directly: folder /data and name ui give
// /data/ui.
std::string AssetBundleManager::AssetBundlePath() {
  return engine::Paths::streamingAssets().string() + "/";
}

engine::BundleObject AssetBundleManager::LoadResource(const std::string& abName,
                                                      const std::string& resName) {
  LoadAssetBundle(abName);
  // CachedBundle finds the name here, because LoadAssetBundle either returns with it in
  // assetBundleDict or throws.
  return CopyRule(LoadFrom(CachedBundle(abName), resName, std::nullopt));
}

engine::BundleObject AssetBundleManager::LoadResource(const std::string& abName,
                                                      const std::string& resName,
                                                      engine::AssetType type) {
  LoadAssetBundle(abName);
  return CopyRule(LoadFrom(CachedBundle(abName), resName, type));
}

void AssetBundleManager::LoadResourceAsync(const std::string& abName, const std::string& resName,
                                           Callback callBack) {
  // The routine takes both names by value, so the caller's strings may go away as soon as this
  // returns.
  engine::Routines::start(ReallyLoadResourceAsync(abName, resName, std::move(callBack)),
                          gameObject());
}

void AssetBundleManager::LoadResourceAsync(const std::string& abName, const std::string& resName,
                                           engine::AssetType type, Callback callBack) {
  engine::Routines::start(ReallyLoadResourceAsync(abName, resName, type, std::move(callBack)),
                          gameObject());
}

void AssetBundleManager::UnloadAssetBundle(const std::string& abName) {
  // A bundle whose open is still in flight is not in assetBundleDict yet, so this call leaves it
  // alone.
  auto it = assetBundleDict.find(abName);
  if (it == assetBundleDict.end())
    return;
  it->second->unload();
  assetBundleDict.erase(it);
}

void AssetBundleManager::Clear() {
  // The bundles are unloaded through the class, not through the pointers held here, so those must
  // be dropped too; otherwise later loads would find cached entries for unloaded bundles.
  engine::AssetBundle::unloadAll();
  assetBundleDict.clear();
  _mainAssetBundle.reset();
  _manifest.reset();
  _opening.clear();
  _manifestLoading.reset();
}

void AssetBundleManager::LoadAssetBundle(const std::string& abName) {
  if (!_mainAssetBundle)
    _mainAssetBundle = OpenNow(MainAssetBundleName());
  if (!_manifest)
    LoadManifestNow();
  for (const std::string& dependency : _manifest->allDependencies(abName)) {
    // The right side of the assignment runs first, so when OpenNow throws, no null entry is left
    // under the name. Dependencies opened before the failure stay cached, and a later load skips
    // them.
    if (!assetBundleDict.count(dependency))
      assetBundleDict[dependency] = OpenNow(dependency);
  }
  if (!assetBundleDict.count(abName))
    assetBundleDict[abName] = OpenNow(abName);
}

// The name is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine AssetBundleManager::LoadAssetBundleAsync(std::string abName) {
  if (!_mainAssetBundle) {
    OpenRequest request = StartOpen(MainAssetBundleName());
    co_await request->completion();
    // An overlapping load may have stored it while this one waited.
    if (!_mainAssetBundle)
      _mainAssetBundle = Adopt(MainAssetBundleName(), request);
  }
  // No wait lies between the step above and StartManifestLoad, which dereferences
  // _mainAssetBundle, so the bundle cannot be dropped in between.
  if (!_manifest) {
    auto request = StartManifestLoad();
    co_await request->completion();
    if (!_manifest)
      AdoptManifest(request);
  }
  // A copy: a Clear() during the waits below drops the manifest.
  const std::vector<std::string> dependencies = _manifest->allDependencies(abName);
  for (const std::string& dependency : dependencies) {
    if (assetBundleDict.count(dependency))
      continue;
    // Dependencies open one at a time. With a and b listed and a already cached, only b is opened
    // and waited for.
    OpenRequest request = StartOpen(dependency);
    co_await request->completion();
    if (!assetBundleDict.count(dependency))
      assetBundleDict[dependency] = Adopt(dependency, request);
  }
  if (!assetBundleDict.count(abName)) {
    OpenRequest request = StartOpen(abName);
    co_await request->completion();
    if (!assetBundleDict.count(abName))
      assetBundleDict[abName] = Adopt(abName, request);
  }
}

engine::Routine AssetBundleManager::ReallyLoadResourceAsync(std::string abName, std::string resName,
                                                            Callback callBack) {
  engine::RoutineHandle bundleLoad = StartBundleLoad(abName);
  co_await engine::waitForRoutine(bundleLoad);
  // When the bundle load failed, the name is not in assetBundleDict, so CachedBundle throws and
  // the callback is not reached.
  auto request = CachedBundle(abName).loadAssetAsync(resName);
  co_await request->completion();
  callBack(CopyRule(request->asset()));
}

engine::Routine AssetBundleManager::ReallyLoadResourceAsync(std::string abName, std::string resName,
                                                            engine::AssetType type,
                                                            Callback callBack) {
  engine::RoutineHandle bundleLoad = StartBundleLoad(abName);
  co_await engine::waitForRoutine(bundleLoad);
  auto request = CachedBundle(abName).loadAssetAsync(resName, type);
  co_await request->completion();
  callBack(CopyRule(request->asset()));
}

engine::RoutineHandle AssetBundleManager::StartBundleLoad(const std::string& abName) {
  return engine::Routines::start(LoadAssetBundleAsync(abName), gameObject());
}

std::string AssetBundleManager::BundleFile(const std::string& fileName) {
  if (!engine::staysInsideFolder(fileName))
    throw engine::BundleError("bundle name \"" + fileName + "\" would lead outside the folder \"" +
                              AssetBundlePath() + "\"; refused");
  return AssetBundlePath() + fileName;
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::OpenNow(const std::string& fileName) {
  auto pending = _opening.find(fileName);
  if (pending != _opening.end()) {
    // The main thread waits here for the worker, as any synchronous open would.
    OpenRequest request = pending->second;
    // The request is a copy because Adopt erases the map entry it came from; a reference into the
    // map would dangle.
    return Adopt(fileName, request);
  }
  return engine::AssetBundle::loadFromFile(BundleFile(fileName));
}

AssetBundleManager::OpenRequest AssetBundleManager::StartOpen(const std::string& fileName) {
  auto pending = _opening.find(fileName);
  if (pending != _opening.end())
    return pending->second;
  OpenRequest request = engine::AssetBundle::loadFromFileAsync(BundleFile(fileName));
  // The entry is added only after BundleFile has accepted the name, so a refused name leaves
  // nothing in _opening.
  _opening[fileName] = request;
  return request;
}

std::shared_ptr<engine::AssetBundle> AssetBundleManager::Adopt(const std::string& fileName,
                                                               const OpenRequest& request) {
  auto pending = _opening.find(fileName);
  // Only this very request is erased. After a Clear(), a newer open of the same file may stand
  // under the name, and it must stay for the loads that join it.
  if (pending != _opening.end() && pending->second == request)
    _opening.erase(pending);
  // A failed open leaves nothing behind, so the next load tries the file again.
  std::shared_ptr<engine::AssetBundle> bundle = request->assetBundle();
  // Loads that share a failed request each come through here, so each one throws the error for
  // itself.
  if (!bundle)
    throw engine::BundleError(request->error());
  return bundle;
}

void AssetBundleManager::LoadManifestNow() {
  if (_manifestLoading) {
    AdoptManifest(_manifestLoading);
    return;
  }
  std::shared_ptr<const engine::Asset> manifest;
  std::string error;
  // The failure is kept as text instead of passing straight through, so that StoreManifest can
  // close the main bundle before it throws.
  try {
    manifest = _mainAssetBundle->loadAsset("AssetBundleManifest", engine::AssetType::Manifest);
  } catch (const engine::BundleError& e) {
    error = e.what();
  }
  StoreManifest(manifest, error);
}

std::shared_ptr<engine::AssetBundleRequest> AssetBundleManager::StartManifestLoad() {
  if (!_manifestLoading)
    _manifestLoading =
        _mainAssetBundle->loadAssetAsync("AssetBundleManifest", engine::AssetType::Manifest);
  return _manifestLoading;
}

void AssetBundleManager::AdoptManifest(const std::shared_ptr<engine::AssetBundleRequest>& request) {
  if (_manifestLoading == request)
    _manifestLoading.reset();
  StoreManifest(request->asset(), request->error());
}

void AssetBundleManager::StoreManifest(const std::shared_ptr<const engine::Asset>& asset,
                                       const std::string& error) {
  // The cast gives null both for a missing asset and for one of another type, so the two cases
  // share the failure path below.
  if (auto manifest = std::dynamic_pointer_cast<const engine::BundleManifest>(asset)) {
    _manifest = std::move(manifest);
    return;
  }
  std::string file = AssetBundlePath() + MainAssetBundleName();
  // The main bundle may be gone already, since a Clear() or another failed load can drop it during
  // a wait.
  if (_mainAssetBundle)
    _mainAssetBundle->unload();
  _mainAssetBundle.reset();
  throw engine::BundleError("bundle file \"" + file + "\" holds no usable AssetBundleManifest" +
                            (error.empty() ? "" : " (" + error + ")"));
}

engine::AssetBundle& AssetBundleManager::CachedBundle(const std::string& abName) const {
  auto it = assetBundleDict.find(abName);
  if (it == assetBundleDict.end())
    throw std::out_of_range("bundle \"" + abName + "\" is not open");
  // The reference is good only while the bundle is held, so callers use it at once and do not keep
  // it across a wait.
  return *it->second;
}

std::shared_ptr<const engine::Asset> AssetBundleManager::LoadFrom(
    const engine::AssetBundle& bundle, const std::string& resName,
    std::optional<engine::AssetType> type) {
  return type ? bundle.loadAsset(resName, *type) : bundle.loadAsset(resName);
}

engine::BundleObject AssetBundleManager::CopyRule(std::shared_ptr<const engine::Asset> asset) {
  // The type test is what makes the cast below valid. Everything else, null included, is wrapped
  // as it is, without a copy.
  if (asset && asset->type() == engine::AssetType::Template)
    return engine::BundleObject(static_cast<const engine::TemplateAsset&>(*asset).instantiate());
  return engine::BundleObject(std::move(asset));
}
