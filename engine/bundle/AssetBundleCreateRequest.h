#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/bundle/BundleArchive.h"
#include "engine/tasks/Routines.h"

namespace engine {

class AssetBundle;

// An open of a bundle file in progress: a worker thread reads the file's
// directory and index, and the open completes on the main thread (through the main-thread queue),
// so the main thread never waits for the disk.
class AssetBundleCreateRequest : public std::enable_shared_from_this<AssetBundleCreateRequest> {
 public:
  static std::shared_ptr<AssetBundleCreateRequest> start(const std::filesystem::path& file);
  ~AssetBundleCreateRequest();
  AssetBundleCreateRequest(const AssetBundleCreateRequest&) = delete;
  AssetBundleCreateRequest& operator=(const AssetBundleCreateRequest&) = delete;

  const std::filesystem::path& file() const { return file_; }
  bool isDone() const { return done_; }
  // A wait that ends once the request is done; it keeps the request alive meanwhile.
  // (Prefer it to a capturing lambda written inside co_await, which GCC 12 destroys twice.)
  WaitAwaiter completion();
  // The open bundle, or null when the open failed (see error()). Asked before the
  // request is done, it waits for the worker and completes now.
  std::shared_ptr<AssetBundle> assetBundle();
  // Names the file and what was wrong with it; empty when the open succeeded.
  const std::string& error() const { return error_; }

 private:
  explicit AssetBundleCreateRequest(std::filesystem::path file);
  void complete();

  std::filesystem::path file_;
  std::future<std::shared_ptr<BundleArchive>> work_;
  bool done_ = false;
  std::shared_ptr<AssetBundle> bundle_;
  std::string error_;
};

}  // namespace engine
