#pragma once

#include <string>
#include <string_view>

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

  // Names bound before are found without making a string: cameras bind theirs every frame.
  static void setTexture(std::string_view name, const RenderTexture* texture);
  static void setDepthTexture(std::string_view name, const RenderTexture* texture);
  // The colour target bound under `name`, or null.
  static const RenderTexture* texture(std::string_view name);
  static const Texture* findTexture(std::string_view name);

  static void setFloat(std::string_view name, float value);
  static const float* findFloat(std::string_view name);
  static void setVector(std::string_view name, Vec4 value);
  static const Vec4* findVector(std::string_view name);
  static void setMatrix(std::string_view name, const Mat4& value);
  static const Mat4* findMatrix(std::string_view name);

  // Forgets the bound values (the ids stay).
  static void clear();
};

}  // namespace engine
