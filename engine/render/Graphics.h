#pragma once

namespace engine {

class Material;
class RenderTexture;

// Drawing done at once, outside a camera's passes, on the running renderer
// (nothing happens without one).
class Graphics {
 public:
  // Copies `source` into `destination` through the material's pass (a plain
  // copy without a material), scaled to the destination.
  static void blit(const RenderTexture* source, RenderTexture* destination,
                   const Material* material = nullptr, int pass = 0);
  static void clear(RenderTexture& target, struct Color color);
};

}  // namespace engine
