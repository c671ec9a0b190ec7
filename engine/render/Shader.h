#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Vec4.h"

namespace engine {

class Material;

// How a pass mixes its colour into the target. Default leaves it to the draw:
// meshes blend when their material is transparent, copies and screen passes do not.
enum class PassBlend { Default, Off, Alpha, Premultiplied };

struct ShaderPass {
  std::string vertex;  // files under "Shaders/"
  std::string fragment;
  std::vector<std::string> defines;
  PassBlend blend = PassBlend::Default;
  // The pass's vertex shader writes gl_ClipDistance[0]: only the part of the
  // target where it is positive is drawn.
  bool clipDistance = false;
};

// The value a material property takes when neither the material nor the
// globals hold it: a number, four numbers, or a texture ("white" or "black").
struct ShaderDefault {
  enum class Kind { Number, Vector, Texture };
  Kind kind = Kind::Number;
  float number = 0.0f;
  Vec4 vector;
  std::string texture;
};

// One compiled form of a shader: its pass and the keywords enabled on the material.
struct ShaderVariant {
  const class Shader* shader = nullptr;
  int pass = 0;
  std::uint32_t keywords = 0;  // bit i: the shader's keyword i
  auto operator<=>(const ShaderVariant&) const = default;
};

// A shader as its description file "Shaders/<name>.json" gives it:
//   {"passes": [{"vertex": "Mesh.vert", "fragment": "Mesh.frag", "defines": ["LIT"],
//                "blend": "off" | "alpha" | "premultiplied", "clipDistance": false}],
//    "keywords": ["_OFF", "_2X2"], "properties": {"_Color": [1, 1, 1, 1], "_MainTex": "white"}}
// Only the keywords it lists make variants; others on a material change nothing.
class Shader {
 public:
  static constexpr std::size_t kMaxKeywords = 32;

  // Throws ShaderError naming the shader when the description is not usable.
  static std::unique_ptr<Shader> fromJson(const std::string& name, const Json& description);

  const std::string& name() const { return name_; }
  const std::vector<ShaderPass>& passes() const { return passes_; }
  const std::vector<std::string>& keywords() const { return keywords_; }
  const ShaderDefault* defaultOf(const std::string& property) const;

  ShaderVariant variantFor(const Material& material, int pass) const;
  // The pass's defines followed by the variant's keywords.
  std::vector<std::string> definesOf(const ShaderVariant& variant) const;
  // Stage texts ready to compile; throw ShaderError on a missing or broken file.
  std::string vertexSource(const ShaderVariant& variant) const;
  std::string fragmentSource(const ShaderVariant& variant) const;

 private:
  std::string name_;
  std::vector<ShaderPass> passes_;
  std::vector<std::string> keywords_;
  std::map<std::string, ShaderDefault, std::less<>> defaults_;
};

}  // namespace engine
