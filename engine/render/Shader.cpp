/*
 * Turns a parsed description into passes, keywords and property defaults, and throws ShaderError
 * at the first entry it cannot use, so no half-read shader gets out. For a draw, the material's
 * enabled keywords are packed into the bits of a variant; later those bits are turned back into
 * names, joined to the pass's defines and handed to ShaderPreprocessor for the stage text. The
 * order of the keyword list gives each bit its meaning, so a variant must be read by the shader
 * that made it.
 */
#include "engine/render/Shader.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderPreprocessor.h"

namespace engine {

namespace {

// An absent value means Default. A value that is no string is read as empty text, so it matches no
// word and ends in the same error as a misspelt one.
PassBlend blendOf(const Json& j, const std::string& shader) {
  if (j.isNull())
    return PassBlend::Default;
  std::string text = j.isString() ? j.asString() : "";
  if (text == "off")
    return PassBlend::Off;
  if (text == "alpha")
    return PassBlend::Alpha;
  if (text == "premultiplied")
    return PassBlend::Premultiplied;
  throw ShaderError("shader \"" + shader + "\": blend must be \"off\", \"alpha\" or " +
                    "\"premultiplied\", not " + j.dump());
}

std::string fileOf(const Json& pass, const char* stage, const std::string& shader) {
  Json file = pass[stage];
  if (!file.isString() || file.asString().empty())
    throw ShaderError("shader \"" + shader + "\": a pass needs a \"" + stage + "\" file");
  return file.asString();
}

// Defines and keywords end up on "#define" lines of every stage: each must be a
// name (a define may add "=VALUE"), never text that could break out of its line.
std::vector<std::string> namesOf(const Json& list, const char* what, const std::string& shader,
                                 bool (*valid)(const std::string&)) {
  std::vector<std::string> out;
  // An absent list counts as an empty one, while any other value that is not an array is an error.
  if (list.isNull())
    return out;
  if (!list.isArray())
    throw ShaderError("shader \"" + shader + "\": \"" + what + "\" must be a list of names");
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list.at(i).isString() || !valid(list.at(i).asString()))
      throw ShaderError("shader \"" + shader + "\": \"" + what + "\" must be a list of names" +
                        (valid == &ShaderPreprocessor::isDefine ? " (NAME or NAME=VALUE)" : "") +
                        ", not " + list.at(i).dump());
    out.push_back(list.at(i).asString());
  }
  return out;
}

// The type of the value picks the kind: a bare number gives Number, an array gives Vector even
// with one element, and only the two texture words give Texture.
ShaderDefault defaultFrom(const Json& value, const std::string& property,
                          const std::string& shader) {
  ShaderDefault d;
  if (value.isNumber()) {
    d.number = value.asFloat();
    return d;
  }
  if (value.isString() && (value.asString() == "white" || value.asString() == "black")) {
    d.kind = ShaderDefault::Kind::Texture;
    d.texture = value.asString();
    return d;
  }
  if (value.isArray() && value.size() >= 1 && value.size() <= 4) {
    // Components not given stay 0, the fourth included: [1, 0.5] becomes (1, 0.5, 0, 0). One
    // element that is not a number turns the flag off for good, and control then falls through to
    // the error below.
    float v[4] = {0, 0, 0, 0};
    bool numbers = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
      numbers = numbers && value.at(i).isNumber();
      v[i] = numbers ? value.at(i).asFloat() : 0.0f;
    }
    if (numbers) {
      d.kind = ShaderDefault::Kind::Vector;
      d.vector = {v[0], v[1], v[2], v[3]};
      return d;
    }
  }
  throw ShaderError("shader \"" + shader + "\": property \"" + property +
                    "\" needs a number, up to four numbers, or \"white\" or \"black\"");
}

}  // namespace

std::unique_ptr<Shader> Shader::fromJson(const std::string& name, const Json& description) {
  auto shader = std::make_unique<Shader>();
  shader->name_ = name;
  Json passes = description["passes"];
  if (!passes.isArray() || passes.size() == 0)
    throw ShaderError("shader \"" + name + "\" has no \"passes\"");
  for (std::size_t i = 0; i < passes.size(); ++i) {
    Json p = passes.at(i);
    ShaderPass pass;
    pass.vertex = fileOf(p, "vertex", name);
    pass.fragment = fileOf(p, "fragment", name);
    pass.defines = namesOf(p["defines"], "defines", name, &ShaderPreprocessor::isDefine);
    pass.blend = blendOf(p["blend"], name);
    // Anything but a true boolean reads as false without an error, unlike blend, which refuses
    // what it does not know.
    pass.clipDistance = p["clipDistance"].isBool() && p["clipDistance"].asBool();
    shader->passes_.push_back(std::move(pass));
  }
  shader->keywords_ =
      namesOf(description["keywords"], "keywords", name, &ShaderPreprocessor::isIdentifier);
  // Each keyword takes one bit of the 32-bit mask in ShaderVariant. With a 33rd, the shift by its
  // index would be undefined.
  if (shader->keywords_.size() > kMaxKeywords)
    throw ShaderError("shader \"" + name + "\" lists more than 32 keywords");
  Json properties = description["properties"];
  for (const auto& key : properties.keys())
    shader->defaults_[key] = defaultFrom(properties[key], key, name);
  return shader;
}

// The pointer leads into the shader's own map, which is not changed after fromJson, so it holds as
// long as the shader lives.
const ShaderDefault* Shader::defaultOf(const std::string& property) const {
  auto it = defaults_.find(property);
  return it == defaults_.end() ? nullptr : &it->second;
}

// Bit i is set when the material enables keyword i of this shader's list. With ["_OFF", "_2X2"]
// and only "_2X2" enabled the mask is 1 << 1 = 2. Materials that differ only in unlisted keywords
// get equal variants. The pass number is stored as given and first checked when the variant is
// used.
ShaderVariant Shader::variantFor(const Material& material, int pass) const {
  ShaderVariant v{this, pass, 0};
  if (material.keywords().empty())
    return v;
  for (std::size_t i = 0; i < keywords_.size(); ++i) {
    if (material.isKeywordEnabled(keywords_[i]))
      v.keywords |= 1u << i;
  }
  return v;
}

std::vector<std::string> Shader::definesOf(const ShaderVariant& variant) const {
  // A negative pass becomes a huge index in the cast, so at() throws std::out_of_range for it as
  // for one past the end.
  std::vector<std::string> out = passes_.at(static_cast<std::size_t>(variant.pass)).defines;
  for (std::size_t i = 0; i < keywords_.size(); ++i) {
    if (variant.keywords & (1u << i))
      out.push_back(keywords_[i]);
  }
  return out;
}

std::string Shader::vertexSource(const ShaderVariant& variant) const {
  const ShaderPass& pass = passes_.at(static_cast<std::size_t>(variant.pass));
  return ShaderPreprocessor::build(pass.vertex, definesOf(variant));
}

// Uses the same define list as vertexSource for the same variant, so both stages agree on what is
// switched on.
std::string Shader::fragmentSource(const ShaderVariant& variant) const {
  const ShaderPass& pass = passes_.at(static_cast<std::size_t>(variant.pass));
  return ShaderPreprocessor::build(pass.fragment, definesOf(variant));
}

}  // namespace engine
