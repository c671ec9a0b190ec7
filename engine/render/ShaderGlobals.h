#pragma once

#include <string>

#include "engine/math/Mat4.h"
#include "engine/math/Vec4.h"

namespace engine {

class RenderTexture;

// Shader property names as small ids, and the values bound globally by name:
// a shader reads them for properties its material does not hold.
// "_CameraColorTexture" holds the camera picture of the latest camera (and
// "_CameraDepthTexture" its depth); the renderer sets the camera's own values
// ("_WorldSpaceCameraPos", "_InvViewProj", ...) before its passes run.
class ShaderGlobals {
 public:
  struct Texture {
    const RenderTexture* target = nullptr;
    bool depth = false;  // the target's depth instead of its colour
  };

  static int propertyToId(const std::string& name);
  static const std::string& nameOf(int id);

  static void setTexture(const std::string& name, const RenderTexture* texture);
  static void setDepthTexture(const std::string& name, const RenderTexture* texture);
  // The colour target bound under `name`, or null.
  static const RenderTexture* texture(const std::string& name);
  static const Texture* findTexture(const std::string& name);

  static void setFloat(const std::string& name, float value);
  static const float* findFloat(const std::string& name);
  static void setVector(const std::string& name, Vec4 value);
  static const Vec4* findVector(const std::string& name);
  static void setMatrix(const std::string& name, const Mat4& value);
  static const Mat4* findMatrix(const std::string& name);

  // Forgets the bound values (the ids stay).
  static void clear();
};

}  // namespace engine
