#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/bundle/AssetType.h"

namespace engine {

// One asset loaded from a bundle: its name (the resource path it was packed from,
// "Prefabs/hero/hero_01"), its kind and its file's bytes. Immutable once made, so
// every holder shares it; unloading its bundle leaves it alive with its holders.
// The bytes are shared with every other asset of the bundle packed from the same
// file, so that an index naming one file many times costs that file once.
class Asset {
 public:
  Asset(std::string name, AssetType type, std::shared_ptr<const std::string> bytes);
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& name() const { return name_; }
  AssetType type() const { return type_; }
  const std::string& bytes() const { return *bytes_; }
  const std::shared_ptr<const std::string>& sharedBytes() const { return bytes_; }
  // The last segment of the name: "hero_01".
  std::string_view shortName() const;
  static std::string_view shortName(std::string_view name);

 private:
  std::string name_;
  AssetType type_;
  std::shared_ptr<const std::string> bytes_;
};

}  // namespace engine
