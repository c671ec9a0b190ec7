/*
 * Builds a renderer's features from its JSON description: each is created by type, given its name
 * and settings, then started and stored by add().
 */
#include "engine/render/RendererData.h"

#include <algorithm>

#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/RendererFeatureRegistry.h"

namespace engine {

namespace {

std::unique_ptr<RendererFeature> featureFrom(const Json& node) {
  if (!node["type"].isString())
    throw std::invalid_argument("a feature needs a \"type\"");
  std::string type = node["type"].asString();
  auto feature = RendererFeatureRegistry::current().create(type);
  // Without a name of its own, a feature goes by its type.
  feature->name = node["name"].isString() ? node["name"].asString() : type;
  if (node["active"].isBool())
    feature->isActive = node["active"].asBool();
  std::vector<JsonFieldReader::PendingRef> noReferences;
  JsonFieldReader reader(node, noReferences);
  feature->serialize(reader);
  return feature;
}

}  // namespace

void RendererData::load(const Json& description, const std::string& source) {
  Json list = description["features"];
  // The try sits inside the loop, so one bad feature is logged and the rest still load in order.
  // Without an array the loop never runs.
  for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
    try {
      add(featureFrom(list.at(i)));
    } catch (const std::exception& e) {
      Log::error(source, ": renderer \"", name_, "\", feature ", i, " left out: ", e.what());
    }
  }
}

RendererFeature& RendererData::add(std::unique_ptr<RendererFeature> feature) {
  // Runs after featureFrom() has read the settings, so create() can use them. If it throws, the
  // feature is destroyed and never enters the list.
  feature->create();
  features_.push_back(std::move(feature));
  return *features_.back();
}

void RendererData::remove(const RendererFeature* feature) {
  std::erase_if(features_, [&](const auto& f) { return f.get() == feature; });
}

}  // namespace engine
