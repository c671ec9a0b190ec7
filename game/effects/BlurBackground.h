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
//
// The copy is taken when the component is made (and blurred then, when the
// material is already set): a panel opened after this frame's start steps (from a
// routine, or in another panel's update) is drawn once before it starts, and a
// copy taken then would show the panel itself, not the game behind it.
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
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  // The quarter-size copy of the camera picture, to a new temporary texture.
  engine::RenderTexture* CopyCameraPicture();
  void ShowSnapshot();

  engine::RenderTexture* _resultTexture = nullptr;
  engine::RenderTexture* _copyAtAwake = nullptr;  // until the blur takes it
};
