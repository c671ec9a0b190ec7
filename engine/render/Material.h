#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec4.h"

namespace engine {

class Image;
class RenderTexture;
class Texture3D;

// A texture property: a picture from memory, a render target or a volume, with
// the scale and offset the shader applies to its coordinates.
struct TextureSlot {
  std::shared_ptr<const Image> image;
  const RenderTexture* target = nullptr;
  std::shared_ptr<const Texture3D> volume;
  Vec2 scale{1, 1};
  Vec2 offset;
};

// How a surface is drawn: the name of a shader under assets/Shaders and the
// named values its uniforms read (see Shaders/Common.glsl). Shipped shaders:
// "Lit" (default), "Unlit", "Particle" (alpha billboards), "Blit" (copy),
// "RadialBlur". Colours go by "_Color", the main picture by "_MainTex"; "_Cull"
// 0 draws both sides of a mesh. Keywords select the shader's variant.
class Material {
 public:
  explicit Material(std::string shader = "Lit") : shader_(std::move(shader)) {}

  const std::string& shader() const { return shader_; }
  void setShader(std::string shader) { shader_ = std::move(shader); }

  void setFloat(const std::string& name, float value) { floats_[name] = value; }
  float getFloat(const std::string& name, float fallback = 0.0f) const;
  void setInt(const std::string& name, int value) { setFloat(name, static_cast<float>(value)); }
  void setVector(const std::string& name, Vec4 value) { vectors_[name] = value; }
  Vec4 getVector(const std::string& name, Vec4 fallback = {}) const;
  void setColor(const std::string& name, Color value) { colors_[name] = value; }
  Color getColor(const std::string& name, Color fallback = Color::white()) const;
  Color color() const { return getColor("_Color"); }
  void setColor(Color value) { setColor("_Color", value); }

  void setTexture(const std::string& name, std::shared_ptr<const Image> image);
  void setTexture(const std::string& name, const RenderTexture* target);
  void setTexture(const std::string& name, std::shared_ptr<const Texture3D> volume);
  void setTextureScale(const std::string& name, Vec2 scale) { textures_[name].scale = scale; }
  void setTextureOffset(const std::string& name, Vec2 offset) { textures_[name].offset = offset; }
  Vec2 getTextureScale(const std::string& name) const;
  Vec2 getTextureOffset(const std::string& name) const;
  const TextureSlot* texture(const std::string& name) const;

  void enableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void disableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool isKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

  // Drawn after the opaque objects, back to front, blended by alpha.
  bool transparent() const { return transparent_; }
  void setTransparent(bool transparent) { transparent_ = transparent; }

  // The value set under `name`, or null (the renderer's reads, which must not
  // fall back to a default).
  const float* findFloat(const std::string& name) const;
  const Vec4* findVector(const std::string& name) const;
  const Color* findColor(const std::string& name) const;

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Vec4>& vectors() const { return vectors_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, TextureSlot>& textures() const { return textures_; }
  const std::set<std::string>& keywords() const { return keywords_; }

  // {"shader": "Lit", "color": [r,g,b,a], "transparent": false,
  //  "floats": {name: v}, "colors": {name: [r,g,b,a]}, "vectors": {name: [x,y,z,w]},
  //  "keywords": [..], "textureScale": {name: [x, y]}, "textures": {name: "Textures/..."}}
  // A texture that cannot be made is left out and logged.
  static std::shared_ptr<Material> fromJson(const Json& description);
  Json toJson() const;

  // The asset path of a material loaded by MaterialLibrary; empty otherwise.
  const std::string& assetPath() const { return assetPath_; }
  void setAssetPath(std::string path) { assetPath_ = std::move(path); }

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Vec4> vectors_;
  std::map<std::string, Color> colors_;
  std::map<std::string, TextureSlot> textures_;
  std::set<std::string> keywords_;
  std::map<std::string, std::string> texturePaths_;
  std::string assetPath_;
  bool transparent_ = false;
};

}  // namespace engine
