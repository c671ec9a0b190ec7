/*
 * Finds the renderer data for a camera's renderer name. The first lookup reads the settings, a
 * renderer is built when first asked for, and releaseUnused() later drops those that went unasked.
 * The static functions work on the pipeline that `running` points to, the one constructed last.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

RenderPipeline* running = nullptr;

}  // namespace

RenderPipeline::RenderPipeline(std::string settingsPath) : settingsPath_(std::move(settingsPath)) {
  running = this;
}

RenderPipeline::~RenderPipeline() {
  // Done before `running` is reset, so a feature being destroyed can still reach this pipeline
  // through current().
  renderers_.clear();
  // A pipeline constructed later has taken the pointer over and keeps it.
  if (running == this)
    running = nullptr;
}

RenderPipeline* RenderPipeline::current() {
  return running;
}

void RenderPipeline::readSettings() {
  if (settingsRead_)
    return;
  // Set before the attempt, so a missing or damaged asset is tried and logged once, not at every
  // lookup.
  settingsRead_ = true;
  if (!Resources::exists(settingsPath_)) {
    Log::info("no render pipeline settings at \"", settingsPath_,
              "\": cameras draw without renderer features");
    return;
  }
  try {
    settings_ = Json::parse(Resources::loadText(settingsPath_));
    if (settings_["defaultRenderer"].isString())
      defaultName_ = settings_["defaultRenderer"].asString();
  } catch (const std::exception& e) {
    Log::error("render pipeline settings \"", settingsPath_, "\" are damaged: ", e.what());
    settings_ = Json();
  }
}

RendererData& RenderPipeline::renderer(const std::string& name) {
  readSettings();
  const std::string& wanted = name.empty() ? defaultName_ : name;
  auto it = renderers_.find(wanted);
  if (it == renderers_.end()) {
    // The default name passes even when the settings don't list it, which also ends the recursion
    // below. With only "Map" listed, "Mpa" warns once and gets the default renderer.
    if (!settings_["renderers"].has(wanted) && wanted != defaultName_) {
      if (reportedUnknown_.insert(wanted).second)
        Log::warning("no renderer \"", wanted, "\" in \"", settingsPath_,
                     "\": the default one draws");
      return renderer(defaultName_);
    }
    auto data = std::make_unique<RendererData>(wanted);
    data->load(settings_["renderers"][wanted], settingsPath_);
    it = renderers_.emplace(wanted, Loaded{std::move(data), false}).first;
  }
  it->second.used = true;
  return *it->second.data;
}

RendererData& RenderPipeline::defaultRenderer() {
  readSettings();
  return renderer(defaultName_);
}

// A renderer drawn with before one call survives it with its mark reset, and goes at the next call
// unless renderer() marked it again.
void RenderPipeline::releaseUnused() {
  std::erase_if(renderers_, [&](const auto& entry) {
    return entry.first != defaultName_ && !entry.second.used;
  });
  for (auto& [name, loaded] : renderers_)
    loaded.used = false;
}

RendererFeature& RenderPipeline::addFeature(std::unique_ptr<RendererFeature> feature) {
  if (!running)
    throw std::logic_error("no renderer is running");
  return running->defaultRenderer().add(std::move(feature));
}

void RenderPipeline::removeFeature(const RendererFeature* feature) {
  if (running)
    running->defaultRenderer().remove(feature);
}

const std::vector<std::unique_ptr<RendererFeature>>& RenderPipeline::features() {
  static const std::vector<std::unique_ptr<RendererFeature>> none;
  return running ? running->defaultRenderer().features() : none;
}

// The parsed settings stay and are not read again; features added through addFeature() don't come
// back.
void RenderPipeline::clear() {
  if (!running)
    return;
  running->renderers_.clear();
}

}  // namespace engine
