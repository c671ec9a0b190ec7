/*
 * Looks up and replaces a material's named values, and converts the whole set from and to JSON.
 * Values live in one map per kind, so the same name can hold a float and a colour side by side. A
 * texture slot carries one source at a time plus its scale and offset, while the asset path it was
 * loaded from is kept in a separate map so that toJson can write it back.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

namespace {

Color colorOf(const Json& j) {
  // Anything but an array of at least three numbers' length becomes white; a missing fourth entry
  // means full alpha.
  if (!j.isArray() || j.size() < 3)
    return Color::white();
  return {j.at(0).asFloat(), j.at(1).asFloat(), j.at(2).asFloat(),
          j.size() > 3 ? j.at(3).asFloat() : 1.0f};
}

Json arrayOf(std::initializer_list<float> values) {
  Json out = Json::array();
  for (float v : values)
    out.push(Json(static_cast<double>(v)));
  return out;
}

}  // namespace

float Material::getFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

const float* Material::findFloat(const std::string& name) const {
  auto it = floats_.find(name);
  // Points into the map's own node, so it stays valid when other names are added and shows later
  // writes to this name.
  return it == floats_.end() ? nullptr : &it->second;
}

const Vec4* Material::findVector(const std::string& name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? nullptr : &it->second;
}

const Color* Material::findColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? nullptr : &it->second;
}

Vec4 Material::getVector(const std::string& name, Vec4 fallback) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? fallback : it->second;
}

Color Material::getColor(const std::string& name, Color fallback) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

void Material::setTexture(const std::string& name, std::shared_ptr<const Image> image) {
  // The slot no longer shows the file's picture, so its path must go too, or toJson would save a
  // texture that is not in use.
  texturePaths_.erase(name);
  // Creates the slot if needed. Only the source is replaced: scale and offset set earlier stay,
  // which lets them be set before the texture.
  TextureSlot& slot = textures_[name];
  slot.image = std::move(image);
  slot.target = nullptr;
  slot.volume.reset();
}

void Material::setTexture(const std::string& name, const RenderTexture* target) {
  texturePaths_.erase(name);
  TextureSlot& slot = textures_[name];
  slot.image.reset();
  slot.volume.reset();
  // A plain pointer: the material does not own the target, so whoever does must keep it alive
  // while it is set here.
  slot.target = target;
}

void Material::setTexture(const std::string& name, std::shared_ptr<const Texture3D> volume) {
  texturePaths_.erase(name);
  TextureSlot& slot = textures_[name];
  slot.image.reset();
  slot.target = nullptr;
  slot.volume = std::move(volume);
}

Vec2 Material::getTextureScale(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vec2{1, 1} : it->second.scale;
}

Vec2 Material::getTextureOffset(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vec2{} : it->second.offset;
}

const TextureSlot* Material::texture(const std::string& name) const {
  auto it = textures_.find(name);
  // A slot can exist without any source, because setting a scale or offset alone creates it.
  return it == textures_.end() ? nullptr : &it->second;
}

std::shared_ptr<Material> Material::fromJson(const Json& j) {
  auto m = std::make_shared<Material>(j["shader"].isString() ? j["shader"].asString() : "Lit");
  if (j.has("color"))
    m->setColor(colorOf(j["color"]));
  if (j["transparent"].isBool())
    m->setTransparent(j["transparent"].asBool());
  Json floats = j["floats"];
  for (const auto& key : floats.keys())
    m->setFloat(key, floats[key].asFloat());
  // Read after the single "color" entry, so a "_Color" given here replaces that one.
  Json colors = j["colors"];
  for (const auto& key : colors.keys())
    m->setColor(key, colorOf(colors[key]));
  Json vectors = j["vectors"];
  for (const auto& key : vectors.keys()) {
    Json v = vectors[key];
    // The first two components are read without a size check; the third and fourth default to 0.
    m->setVector(key, {v.at(0).asFloat(), v.at(1).asFloat(), v.size() > 2 ? v.at(2).asFloat() : 0,
                       v.size() > 3 ? v.at(3).asFloat() : 0});
  }
  Json keywords = j["keywords"];
  for (std::size_t i = 0; keywords.isArray() && i < keywords.size(); ++i)
    m->enableKeyword(keywords.at(i).asString());
  Json scales = j["textureScale"];
  for (const auto& key : scales.keys())
    m->setTextureScale(key, {scales[key].at(0).asFloat(), scales[key].at(1).asFloat()});
  Json textures = j["textures"];
  for (const auto& key : textures.keys()) {
    std::string path = textures[key].isString() ? textures[key].asString() : "";
    // Caught per texture, so one that fails to load does not stop the others or the material
    // itself.
    try {
      TextureAsset asset = TextureLibrary::load(path);
      if (asset.volume)
        m->setTexture(key, asset.volume);
      else
        m->setTexture(key, asset.image);
      // Must follow setTexture, which erases the path stored under this name.
      m->texturePaths_[key] = path;
    } catch (const std::exception& e) {
      Log::error("material texture \"", key, "\" left empty: ", e.what());
    }
  }
  return m;
}

Json Material::toJson() const {
  Json j = Json::object();
  j.set("shader", shader_);
  j.set("transparent", transparent_);
  Json floats = Json::object();
  for (const auto& [k, v] : floats_)
    floats.set(k, static_cast<double>(v));
  j.set("floats", floats);
  Json colors = Json::object();
  for (const auto& [k, c] : colors_)
    colors.set(k, arrayOf({c.r, c.g, c.b, c.a}));
  j.set("colors", colors);
  Json vectors = Json::object();
  for (const auto& [k, v] : vectors_)
    vectors.set(k, arrayOf({v.x, v.y, v.z, v.w}));
  j.set("vectors", vectors);
  Json keywords = Json::array();
  for (const auto& k : keywords_)
    keywords.push(k);
  j.set("keywords", keywords);
  Json scales = Json::object();
  for (const auto& [k, t] : textures_)
    scales.set(k, arrayOf({t.scale.x, t.scale.y}));
  j.set("textureScale", scales);
  Json paths = Json::object();
  // Only textures that still have a path are written. One set from code is left out, as it has no
  // file to name.
  for (const auto& [k, path] : texturePaths_)
    paths.set(k, path);
  j.set("textures", paths);
  return j;
}

}  // namespace engine
