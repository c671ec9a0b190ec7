#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderingData.h"

namespace engine {

enum class CameraClear { Sky, SolidColor };

// A perspective view of the scene, drawn to the screen or into its own render
// target (which a raw image can show). Cameras draw in order of `depth`; the main
// one is the camera tagged "MainCamera" (else the first enabled one that draws to
// the screen).
class Camera : public Component {
  ENGINE_COMPONENT(Camera)
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  float depth = 0.0f;
  // The pipeline renderer it draws with (its features); empty: the default one.
  std::string renderer;
  // What the features see it as ("cameraType" 0 game, 1 scene view, 2 preview).
  CameraKind kind = CameraKind::Game;

  static Camera* main();

  // Null: the camera draws to the screen. A target camera runs no renderer
  // features and no post-processing; those belong to the screen's picture.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void setTargetTexture(std::shared_ptr<RenderTexture> target) {
    targetTexture_ = std::move(target);
  }
  // Enabled cameras, lowest depth first.
  static std::vector<Camera*> allCameras();
  // The same into `out`, whose room is reused from frame to frame.
  static void allCameras(std::vector<Camera*>& out);

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
  // Pixels from the lower-left corner of the screen; z is the distance in front.
  Vec3 worldToScreenPoint(Vec3 world) const;

  void serialize(Fields& fields) override;

  // The view-projection of its previous drawing (identity before the first);
  // the renderer keeps it for passes that reuse earlier frames.
  const Mat4& lastViewProjection() const { return lastViewProjection_; }
  bool hasBeenDrawn() const { return drawn_; }
  void setLastViewProjection(const Mat4& viewProjection) {
    lastViewProjection_ = viewProjection;
    drawn_ = true;
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  // "targetSize" [w, h] in a template makes the camera a target of its own.
  std::shared_ptr<RenderTexture> targetTexture_;
  Mat4 lastViewProjection_;
  bool drawn_ = false;
};

}  // namespace engine
