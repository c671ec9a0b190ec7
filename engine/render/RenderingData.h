#pragma once

namespace engine {

class Camera;
class RenderTexture;

enum class CameraKind { Game, SceneView, Preview };

// What a renderer feature and its passes know of the camera being drawn.
struct RenderingData {
  Camera* camera = nullptr;
  CameraKind kind = CameraKind::Game;
  int width = 0;  // of the camera's colour target, texels
  int height = 0;
  RenderTexture* colorTarget = nullptr;
  // False while nothing plays (an editor-style preview); features may draw less.
  bool playing = true;
};

}  // namespace engine
