#include "engine/bundle/AssetBundleRequest.h"

#include "engine/bundle/AssetBundle.h"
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
  MainThread::post([request] { request->complete(); });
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
    asset_ = type_ ? bundle_->loadAsset(name_, *type_) : bundle_->loadAsset(name_);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  bundle_.reset();
}

}  // namespace engine
