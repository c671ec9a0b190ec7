#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/bundle/AssetType.h"

namespace engine {

// One asset loaded from a bundle: its name (the resource path it was packed from,
// "Prefabs/hero/hero_01"), its kind and its file's bytes. Immutable once made, so
// every holder shares it; unloading its bundle leaves it alive with its holders.
class Asset {
 public:
  Asset(std::string name, AssetType type, std::string bytes);
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& name() const { return name_; }
  AssetType type() const { return type_; }
  const std::string& bytes() const { return bytes_; }
  // The last segment of the name: "hero_01".
  std::string_view shortName() const;

 private:
  std::string name_;
  AssetType type_;
  std::string bytes_;
};

}  // namespace engine
