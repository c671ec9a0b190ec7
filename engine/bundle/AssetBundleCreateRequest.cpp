#include "engine/bundle/AssetBundleCreateRequest.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/tasks/MainThread.h"

namespace engine {

namespace {

// Queues the completion however the worker's read ends. The worker holds the
// request only weakly: the request owns the worker's future, and a future of
// std::async waits for its thread when destroyed.
struct CompleteOnMainThread {
  std::function<void()> completion;
  ~CompleteOnMainThread() { MainThread::post(std::move(completion)); }
};

}  // namespace

AssetBundleCreateRequest::AssetBundleCreateRequest(std::filesystem::path file)
    : file_(std::move(file)) {}

AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::start(
    const std::filesystem::path& file) {
  std::shared_ptr<AssetBundleCreateRequest> request(new AssetBundleCreateRequest(file));
  std::weak_ptr<AssetBundleCreateRequest> weak = request;
  request->work_ = std::async(std::launch::async, [file, weak] {
    CompleteOnMainThread notify{[weak] {
      if (auto r = weak.lock())
        r->complete();
    }};
    return BundleArchive::read(file);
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
    bundle_ = AssetBundle::fromContents(work_.get());
  } catch (const std::exception& e) {
    error_ = e.what();
  }
}

}  // namespace engine
