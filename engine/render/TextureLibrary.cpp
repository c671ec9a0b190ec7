/*
 * Turns a JSON description into a noise picture or volume and keeps the result in one map keyed by
 * path. The first load of a path parses and generates; later ones return the kept asset, whose
 * pointers share the same texels, until the map is emptied.
 */
#include "engine/render/TextureLibrary.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/NoiseTextures.h"
#include "engine/render/Texture3D.h"

namespace engine {

namespace {

std::map<std::string, TextureAsset>& cache() {
  static std::map<std::string, TextureAsset> map;
  return map;
}

// A null field gives the fallback. Anything else must be a number in 0..4096, the seed included,
// so a "size" of 5000 throws with the path and field name.
int number(const Json& j, const char* name, int fallback, const std::string& path) {
  Json v = j[name];
  if (v.isNull())
    return fallback;
  if (!v.isNumber() || v.asDouble() < 0 || v.asDouble() > 4096)
    throw ResourceError("texture \"" + path + "\": \"" + name + "\" must be a number 0..4096");
  return v.asInt();
}

TextureAsset make(const std::string& path) {
  Json description;
  try {
    description = Json::parse(Resources::loadText(path));
  } catch (const JsonError& e) {
    throw ResourceError("texture \"" + path + "\" is not valid JSON: " + e.what());
  }
  std::string generator =
      description["generator"].isString() ? description["generator"].asString() : "";
  auto seed = static_cast<std::uint32_t>(number(description, "seed", 1, path));
  TextureAsset asset;
  if (generator == "blueNoise") {
    asset.image = NoiseTextures::blueNoise(number(description, "size", 64, path), seed);
  } else if (generator == "cloudVolume") {
    asset.volume = NoiseTextures::cloudVolume(number(description, "size", 64, path),
                                              number(description, "cells", 4, path), seed);
  } else if (generator == "cloudCoverage") {
    asset.image = NoiseTextures::cloudCoverage(number(description, "size", 128, path),
                                               number(description, "cells", 4, path), seed);
  } else {
    throw ResourceError("texture \"" + path +
                        "\" has no known \"generator\" (blueNoise, cloudVolume, cloudCoverage)");
  }
  return asset;
}

}  // namespace

TextureAsset TextureLibrary::load(const std::string& path) {
  auto it = cache().find(path);
  if (it != cache().end())
    return it->second;
  // A throw from make leaves the map untouched, so the next load of that path tries again.
  TextureAsset asset = make(path);
  cache()[path] = asset;
  return asset;
}

// Compares addresses, not texels, so a copy of a loaded picture does not match.
std::string TextureLibrary::pathOf(const Image* image) {
  for (const auto& [path, asset] : cache()) {
    if (asset.image.get() == image)
      return path;
  }
  return {};
}

// Drops the map's references only; assets already handed out live on through their own pointers.
void TextureLibrary::clear() {
  cache().clear();
}

}  // namespace engine
