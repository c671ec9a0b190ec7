#include "engine/bundle/BundleManifest.h"

#include "engine/json/Json.h"

namespace engine {

namespace {

std::vector<std::string> names(const Json& list, const std::string& what) {
  if (!list.isArray())
    throw JsonError(what + " must be a list of bundle names");
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list.at(i).isString())
      throw JsonError(what + " must be a list of bundle names");
    out.push_back(list.at(i).asString());
  }
  return out;
}

}  // namespace

BundleManifest::BundleManifest(std::string name, std::string bytes)
    : AssetOf(std::move(name), std::move(bytes)) {
  Json root = Json::parse(this->bytes());
  Json bundles = root["bundles"];
  if (!bundles.isArray())
    throw JsonError("the manifest has no \"bundles\" list");
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    Json b = bundles.at(i);
    if (!b["name"].isString())
      throw JsonError("a manifest entry has no name");
    std::string bundle = b["name"].asString();
    Entry entry{names(b["dependencies"], "\"dependencies\" of " + bundle),
                names(b["allDependencies"], "\"allDependencies\" of " + bundle)};
    if (!bundles_.emplace(bundle, std::move(entry)).second)
      throw JsonError("the manifest lists \"" + bundle + "\" twice");
    order_.push_back(bundle);
  }
}

std::vector<std::string> BundleManifest::allAssetBundles() const {
  return order_;
}

const std::vector<std::string>& BundleManifest::directDependencies(
    const std::string& bundle) const {
  static const std::vector<std::string> kNone;
  auto it = bundles_.find(bundle);
  return it == bundles_.end() ? kNone : it->second.direct;
}

const std::vector<std::string>& BundleManifest::allDependencies(const std::string& bundle) const {
  static const std::vector<std::string> kNone;
  auto it = bundles_.find(bundle);
  return it == bundles_.end() ? kNone : it->second.all;
}

}  // namespace engine
