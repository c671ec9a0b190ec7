#pragma once

#include <string>

#include "engine/render/RenderingData.h"

namespace engine {

class PassQueue;

// A plug-in of the render pipeline: made once, then asked every camera and frame
// which passes to add.
class RendererFeature {
 public:
  virtual ~RendererFeature() = default;
  std::string name;
  bool isActive = true;

  virtual void create() = 0;
  virtual void addRenderPasses(PassQueue& queue, const RenderingData& data) = 0;
};

}  // namespace engine
