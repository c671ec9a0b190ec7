/*
 * Turns the manifest's JSON text into lookup lists and answers dependency questions from them.
 * parse() checks the names as it reads them and throws at the first bad one, so lists come out
 * only when the whole text passed. The constructor takes such lists ready-made, and the queries
 * read them without changing them.
 */
#include "engine/bundle/BundleManifest.h"

#include "engine/bundle/RelativeName.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

std::string bundleName(const Json& value, const std::string& what) {
  if (!value.isString())
    throw JsonError(what + " must be a bundle name");
  std::string name = value.asString();
  if (!staysInsideFolder(name))
    throw JsonError(what + " \"" + name + "\" would lead outside the bundle folder; refused");
  return name;
}

std::vector<std::string> names(const Json& list, const std::string& what) {
  if (!list.isArray())
    throw JsonError(what + " must be a list of bundle names");
  std::vector<std::string> out;
  for (std::size_t i = 0; i < list.size(); ++i)
    out.push_back(bundleName(list.at(i), "a name in " + what));
  return out;
}

}  // namespace

std::shared_ptr<const BundleManifest::Lists> BundleManifest::parse(const std::string& bytes) {
  Json root = Json::parse(bytes);
  Json bundles = root["bundles"];
  if (!bundles.isArray())
    throw JsonError("the manifest has no \"bundles\" list");
  auto lists = std::make_shared<Lists>();
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    Json b = bundles.at(i);
    std::string bundle = bundleName(b["name"], "a manifest entry's name");
    Entry entry{names(b["dependencies"], "\"dependencies\" of " + bundle),
                names(b["allDependencies"], "\"allDependencies\" of " + bundle)};
    // emplace leaves an existing entry alone and reports false, so a repeated name throws before
    // it reaches the order list; the map's keys and the order list therefore hold the same names.
    if (!lists->bundles.emplace(bundle, std::move(entry)).second)
      throw JsonError("the manifest lists \"" + bundle + "\" twice");
    // The map sorts its keys, so the manifest's own sequence has to be kept apart.
    lists->order.push_back(bundle);
  }
  return lists;
}

BundleManifest::BundleManifest(std::string name, std::shared_ptr<const std::string> bytes,
                               std::shared_ptr<const Lists> lists)
    : AssetOf(std::move(name), std::move(bytes)), lists_(std::move(lists)) {}

std::vector<std::string> BundleManifest::allAssetBundles() const {
  return lists_->order;
}

const std::vector<std::string>& BundleManifest::directDependencies(
    const std::string& bundle) const {
  // The result is a reference, so the empty answer for an unknown bundle must outlive the call.
  static const std::vector<std::string> kNone;
  auto it = lists_->bundles.find(bundle);
  return it == lists_->bundles.end() ? kNone : it->second.direct;
}

const std::vector<std::string>& BundleManifest::allDependencies(const std::string& bundle) const {
  static const std::vector<std::string> kNone;
  auto it = lists_->bundles.find(bundle);
  return it == lists_->bundles.end() ? kNone : it->second.all;
}

}  // namespace engine
