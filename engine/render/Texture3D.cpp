/*
 * Fills the volume on its first read: opaque white texels first, then whatever the generator
 * writes over them.
 */
#include "engine/render/Texture3D.h"

namespace engine {

const std::vector<std::uint8_t>& Texture3D::voxels() const {
  if (!filled_) {
    filled_ = true;
    voxels_.assign(static_cast<std::size_t>(width_) * height_ * depth_ * 4, 255);
    if (generator_)
      generator_(voxels_, width_, height_, depth_);
  }
  return voxels_;
}

}  // namespace engine
