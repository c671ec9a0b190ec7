#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/render/RendererFeature.h"

namespace engine {

// One renderer of the pipeline: the features every camera drawing with it runs,
// in the order they are listed.
class RendererData {
 public:
  explicit RendererData(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // {"features": [{"type": "MorvikGrab", "name": "Grab", "active": true, ...settings}]}.
  // A feature of an unknown type or with damaged settings is left out and logged.
  void load(const Json& description, const std::string& source);
  // Calls create() on the feature and keeps it; returns it for the caller's use.
  RendererFeature& add(std::unique_ptr<RendererFeature> feature);
  void remove(const RendererFeature* feature);
  const std::vector<std::unique_ptr<RendererFeature>>& features() const { return features_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<RendererFeature>> features_;
};

}  // namespace engine
