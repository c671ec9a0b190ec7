/*
 * Passes an asset through a field as its path: the path is taken from the current value, handed to
 * the field, and only on reading turned back into an asset by the library. Writing leaves the
 * value untouched.
 */
#include "engine/render/AssetFields.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/TextureLibrary.h"

namespace engine {

void AssetFields::material(Fields& fields, std::string_view name,
                           std::shared_ptr<Material>& value) {
  std::string path = value ? value->assetPath() : "";
  fields.field(name, path);
  if (!fields.reading())
    return;
  // Dropped before loading, so that an empty path or a failed load ends as none instead of keeping
  // the earlier material.
  value.reset();
  if (path.empty())
    return;
  try {
    value = MaterialLibrary::load(path);
  } catch (const std::exception& e) {
    Log::error("field \"", name, "\": ", e.what());
  }
}

void AssetFields::texture(Fields& fields, std::string_view name,
                          std::shared_ptr<const Image>& value) {
  std::string path = value ? TextureLibrary::pathOf(value.get()) : "";
  fields.field(name, path);
  if (!fields.reading())
    return;
  value.reset();
  if (path.empty())
    return;
  try {
    value = TextureLibrary::load(path).image;
    if (!value)
      Log::error("field \"", name, "\": \"", path, "\" is no picture");
  } catch (const std::exception& e) {
    Log::error("field \"", name, "\": ", e.what());
  }
}

}  // namespace engine
