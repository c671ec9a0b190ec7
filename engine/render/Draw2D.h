#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

class Image;
class RenderTexture;

struct Vertex2D {
  Vec2 position;  // pixels from the lower-left corner of the screen
  Vec2 uv;        // 0..1, v = 0 at the bottom of the texture
  Color color;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  float size = 24.0f;  // pixels
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = false;  // <color=#rrggbb>..</color>, <size=n>..</size>, <b>..</b>
  float lineSpacing = 1.0f;
};

// Immediate 2D drawing on top of the 3D frame, in screen pixels. The UI layers
// and the debug labels draw through it; the real renderer batches the calls and
// the null renderer only records them.
class Draw2D {
 public:
  virtual ~Draw2D() = default;
  // Triangles (three vertices each); a null texture draws plain colour.
  virtual void triangles(const std::vector<Vertex2D>& vertices, const Image* texture) = 0;
  // Triangles showing what a camera drew into a render target this frame (cameras
  // draw before the overlays). A device without pixels draws plain colour.
  virtual void targetTriangles(const std::vector<Vertex2D>& vertices, const RenderTexture* target) {
    (void)target;
    triangles(vertices, nullptr);
  }
  // Text laid out inside `box` (anchor, wrapping at the box width).
  virtual void text(const std::string& utf8, const Rect& box, const TextStyle& style) = 0;
  // Size the text would take, wrapped at `wrapWidth` (<= 0: no wrapping).
  virtual Vec2 measureText(const std::string& utf8, const TextStyle& style, float wrapWidth) = 0;
  // Later draws are cut to the rectangle (nested clips intersect).
  virtual void pushClip(const Rect& rect) = 0;
  virtual void popClip() = 0;
};

// Something drawn over the 3D frame each rendered frame, lowest order first
// (UI canvases, debug labels). It registers itself with the renderer.
class Overlay2D {
 public:
  virtual ~Overlay2D() = default;
  virtual int overlayOrder() const = 0;
  virtual void drawOverlay(Draw2D& draw) = 0;
  // Whether what it draws this frame hides the whole screen under opaque
  // pixels, so that nothing drawn before it shows.
  virtual bool coversScreen() { return false; }
};

}  // namespace engine
