#include "engine/bundle/Asset.h"

namespace engine {

Asset::Asset(std::string name, AssetType type, std::string bytes)
    : name_(std::move(name)), type_(type), bytes_(std::move(bytes)) {}

std::string_view Asset::shortName() const {
  std::string_view n = name_;
  auto slash = n.rfind('/');
  return slash == std::string_view::npos ? n : n.substr(slash + 1);
}

}  // namespace engine
