#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Fields;
class Image;
class Material;

// Fields that name an asset by its path ("CloudMat": "Materials/VolumeCloud_Bake").
// An empty path reads as none; an asset that cannot be loaded is logged and reads
// as none, so that a scene still builds. Written back as the asset's path.
class AssetFields {
 public:
  static void material(Fields& fields, std::string_view name, std::shared_ptr<Material>& value);
  static void texture(Fields& fields, std::string_view name, std::shared_ptr<const Image>& value);
};

}  // namespace engine
