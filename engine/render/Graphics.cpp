/*
 * Passes immediate copies and clears on to the current renderer's device. The renderer is looked
 * up on each call, so both do nothing while there is none.
 */
#include "engine/render/Graphics.h"

#include "engine/math/Color.h"
#include "engine/render/RenderModule.h"

namespace engine {

void Graphics::blit(const RenderTexture* source, RenderTexture* destination,
                    const Material* material, int pass) {
  if (RenderModule* renderer = RenderModule::current())
    renderer->device().blit(source, destination, material, pass);
}

void Graphics::clear(RenderTexture& target, Color color) {
  if (RenderModule* renderer = RenderModule::current())
    renderer->device().clearTarget(target, color);
}

}  // namespace engine
