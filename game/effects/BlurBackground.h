#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/RawImage.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

// Once, when it starts, blurs a quarter-size copy of the camera picture last
// rendered and shows it in a raw image: the still, blurred backdrop of a panel.
class BlurBackground : public engine::Component {
  ENGINE_COMPONENT(BlurBackground)
 public:
  engine::Ref<engine::ui::RawImage> BlurImage;
  // Two passes, 0 and 1, and the float "_BlurSize".
  std::shared_ptr<engine::Material> BlurMaterial;

  // A new temporary texture holding the blurred snapshot; the caller gives it
  // back to the pool.
  engine::RenderTexture* GetBlurTexture();
  const engine::RenderTexture* resultTexture() const { return _resultTexture; }

  void serialize(engine::Fields& fields) override;

 protected:
  void start() override;
  void onDestroy() override;

 private:
  engine::RenderTexture* _resultTexture = nullptr;
};
