/*
 * Loads one asset on a worker and hands it over on the main thread. start captures the archive for
 * the worker; complete, reached from the notification or early from asset, collects the result
 * once and then lets the bundle go.
 */
#include "engine/bundle/AssetBundleRequest.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/CompleteOnMainThread.h"
#include "engine/tasks/MainThread.h"

namespace engine {

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name,
                                       std::optional<AssetType> type)
    : bundle_(std::move(bundle)), name_(std::move(name)), type_(type) {}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::start(std::shared_ptr<AssetBundle> bundle,
                                                              std::string name,
                                                              std::optional<AssetType> type) {
  std::shared_ptr<AssetBundleRequest> request(
      new AssetBundleRequest(std::move(bundle), std::move(name), type));
  std::weak_ptr<AssetBundleRequest> weak = request;
  // The worker holds the archive itself, so an unload during the load does not close the file
  // under it.
  std::shared_ptr<BundleArchive> archive = request->bundle_->archive();
  if (!archive) {
    // Unloaded already: the completion reports it, with no work to wait for.
    MainThread::post([weak] {
      if (auto r = weak.lock())
        r->complete();
    });
    return request;
  }
  // The name is copied from the request because the parameter was moved into it above.
  request->work_ = std::async(std::launch::async, [archive, name = request->name_, type, weak] {
    CompleteOnMainThread notify([weak] {
      if (auto r = weak.lock())
        r->complete();
    });
    return archive->load(name, type);
  });
  return request;
}

WaitAwaiter AssetBundleRequest::completion() {
  auto self = shared_from_this();
  return waitUntil([self] { return self->isDone(); });
}

std::shared_ptr<const Asset> AssetBundleRequest::asset() {
  complete();
  return asset_;
}

void AssetBundleRequest::complete() {
  if (done_)
    return;
  done_ = true;
  try {
    // Without a worker there is no future to ask, and requireLoaded below then supplies the error.
    // An exception from the worker is rethrown here and so is reported first.
    std::shared_ptr<const Asset> found = work_.valid() ? work_.get() : nullptr;
    // A bundle unloaded while the worker ran hands nothing over, as a load after it would.
    bundle_->requireLoaded();
    asset_ = std::move(found);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  // A finished request that is still held must not keep the bundle open.
  bundle_.reset();
}

}  // namespace engine
