#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/bundle/AssetType.h"
#include "engine/tasks/Routines.h"

namespace engine {

class Asset;
class AssetBundle;

// A load of one asset from an open bundle: a worker thread finds the asset and
// inflates its member when it is the first load of it, and the load completes on
// the main thread (through the main-thread queue), so the main thread never waits
// for the inflation.
class AssetBundleRequest : public std::enable_shared_from_this<AssetBundleRequest> {
 public:
  static std::shared_ptr<AssetBundleRequest> start(std::shared_ptr<AssetBundle> bundle,
                                                   std::string name, std::optional<AssetType> type);

  bool isDone() const { return done_; }
  // A wait that ends once the request is done; it keeps the request alive meanwhile.
  WaitAwaiter completion();
  // The asset, or null when the bundle holds none of that name (and type) or the
  // load failed (see error()). Asked before the request is done, it waits for the
  // worker and completes now.
  std::shared_ptr<const Asset> asset();
  // Names the file (and the member) and what was wrong; empty when the load succeeded.
  const std::string& error() const { return error_; }

 private:
  AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name,
                     std::optional<AssetType> type);
  void complete();

  std::shared_ptr<AssetBundle> bundle_;
  std::string name_;
  std::optional<AssetType> type_;
  std::future<std::shared_ptr<const Asset>> work_;  // none for a bundle already unloaded
  bool done_ = false;
  std::shared_ptr<const Asset> asset_;
  std::string error_;
};

}  // namespace engine
