/*
 * Runs BundleArchive::open on a worker and turns its result into a bundle on the main thread.
 * complete does that step once, called either by the worker's notification or early by
 * assetBundle.
 */
#include "engine/bundle/AssetBundleCreateRequest.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/CompleteOnMainThread.h"

namespace engine {

AssetBundleCreateRequest::AssetBundleCreateRequest(std::filesystem::path file)
    : file_(std::move(file)) {}

AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::start(
    const std::filesystem::path& file) {
  std::shared_ptr<AssetBundleCreateRequest> request(new AssetBundleCreateRequest(file));
  // The worker gets only a weak pointer, so it does not keep alive the request that owns its
  // future.
  std::weak_ptr<AssetBundleCreateRequest> weak = request;
  request->work_ = std::async(std::launch::async, [file, weak] {
    CompleteOnMainThread notify{[weak] {
      if (auto r = weak.lock())
        r->complete();
    }};
    return BundleArchive::open(file);
  });
  return request;
}

WaitAwaiter AssetBundleCreateRequest::completion() {
  auto self = shared_from_this();
  return waitUntil([self] { return self->isDone(); });
}

std::shared_ptr<AssetBundle> AssetBundleCreateRequest::assetBundle() {
  complete();
  return bundle_;
}

void AssetBundleCreateRequest::complete() {
  if (done_)
    return;
  done_ = true;
  try {
    // get waits for the worker if need be and rethrows what the open threw, which leaves bundle_
    // null and the text in error_.
    bundle_ = AssetBundle::fromArchive(work_.get());
  } catch (const std::exception& e) {
    error_ = e.what();
  }
}

}  // namespace engine
