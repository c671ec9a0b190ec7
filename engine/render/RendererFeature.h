#pragma once

#include <string>

#include "engine/render/RenderingData.h"

namespace engine {

class Fields;
class PassQueue;

// Declares the type name under which a feature class is registered and named in
// the pipeline settings.
#define ENGINE_RENDER_FEATURE(Type)               \
 public:                                          \
  static constexpr const char* kTypeName = #Type; \
  const char* typeName() const override {         \
    return kTypeName;                             \
  }

// A plug-in of the render pipeline: made once for a renderer, its settings read
// from the pipeline settings, then asked every camera and frame which passes to add.
class RendererFeature {
 public:
  virtual ~RendererFeature() = default;
  virtual const char* typeName() const { return "RendererFeature"; }
  std::string name;
  bool isActive = true;

  // The feature's own settings, read before create().
  virtual void serialize(Fields& /*fields*/) {}
  virtual void create() = 0;
  virtual void addRenderPasses(PassQueue& queue, const RenderingData& data) = 0;
};

}  // namespace engine
