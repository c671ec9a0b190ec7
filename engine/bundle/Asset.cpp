/*
 * Stores an asset's name, kind and shared bytes, and cuts the short name as a view into the full
 * name, valid only while that lives.
 */
#include "engine/bundle/Asset.h"

namespace engine {

Asset::Asset(std::string name, AssetType type, std::shared_ptr<const std::string> bytes)
    : name_(std::move(name)), type_(type), bytes_(std::move(bytes)) {}

std::string_view Asset::shortName() const {
  return shortName(name_);
}

std::string_view Asset::shortName(std::string_view name) {
  auto slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace engine
