#pragma once

#include <string>
#include <string_view>

namespace engine {

class RenderTexture;

// Shader property names as small ids, and the textures bound globally by name
// ("_CameraColorTexture" holds the camera picture of the latest camera).
class ShaderGlobals {
 public:
  static int propertyToId(const std::string& name);
  static const std::string& nameOf(int id);
  // A name bound before is found without making a string: cameras bind theirs every frame.
  static void setTexture(std::string_view name, const RenderTexture* texture);
  static const RenderTexture* texture(const std::string& name);
  static void clear();
};

}  // namespace engine
