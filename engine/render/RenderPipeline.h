#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/render/RendererData.h"

namespace engine {

// The render pipeline's settings: its renderers by name, each with the features
// it runs, read from one asset:
//   {"defaultRenderer": "Default",
//    "renderers": {"Default": {"features": [...]}, "Map": {"features": [...]}}}
// A camera names its renderer; an empty or unknown name draws with the default
// one. A renderer's features are made when a camera first draws with it and
// dropped (giving back what they hold) once no camera drew with it in a frame.
// The renderer owns one pipeline while it runs.
class RenderPipeline {
 public:
  static constexpr const char* kSettingsPath = "Settings/Pipeline/Pipeline";

  explicit RenderPipeline(std::string settingsPath = kSettingsPath);
  ~RenderPipeline();
  RenderPipeline(const RenderPipeline&) = delete;
  RenderPipeline& operator=(const RenderPipeline&) = delete;

  // The pipeline of the running renderer, or null.
  static RenderPipeline* current();

  // The renderer a camera draws with, made on first use; marks it used this frame.
  RendererData& renderer(const std::string& name);
  // Drops the renderers that no camera drew with since the last call; the
  // default renderer stays.
  void releaseUnused();
  bool isLoaded(const std::string& name) const { return renderers_.count(name) > 0; }
  const std::string& defaultRendererName() const { return defaultName_; }

  // The default renderer's features; features added here run with it.
  static RendererFeature& addFeature(std::unique_ptr<RendererFeature> feature);
  static void removeFeature(const RendererFeature* feature);
  static const std::vector<std::unique_ptr<RendererFeature>>& features();
  // Drops every renderer; they are made again from the settings when next used.
  static void clear();

 private:
  void readSettings();
  RendererData& defaultRenderer();

  std::string settingsPath_;
  bool settingsRead_ = false;
  Json settings_;
  std::string defaultName_ = "Default";
  struct Loaded {
    std::unique_ptr<RendererData> data;
    bool used = false;  // drawn with since the last releaseUnused()
  };
  std::map<std::string, Loaded, std::less<>> renderers_;
  std::set<std::string> reportedUnknown_;
};

}  // namespace engine
