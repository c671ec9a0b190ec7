#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bundle/AssetType.h"
#include "engine/tasks/Routines.h"

namespace engine {

class Asset;
class AssetBundle;

// A load of one asset from an open bundle, completed on the main thread at the
// next drain of the main-thread queue (the routine step of the next frame).
class AssetBundleRequest : public std::enable_shared_from_this<AssetBundleRequest> {
 public:
  static std::shared_ptr<AssetBundleRequest> start(std::shared_ptr<AssetBundle> bundle,
                                                   std::string name, std::optional<AssetType> type);

  bool isDone() const { return done_; }
  // A wait that ends once the request is done; it keeps the request alive meanwhile.
  WaitAwaiter completion();
  // The asset, or null when the bundle holds none of that name (and type) or the
  // load failed (see error()). Asked before the request is done, it completes now.
  std::shared_ptr<const Asset> asset();
  const std::string& error() const { return error_; }

 private:
  AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name,
                     std::optional<AssetType> type);
  void complete();

  std::shared_ptr<AssetBundle> bundle_;
  std::string name_;
  std::optional<AssetType> type_;
  bool done_ = false;
  std::shared_ptr<const Asset> asset_;
  std::string error_;
};

}  // namespace engine
