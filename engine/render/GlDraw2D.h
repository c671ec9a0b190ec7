#pragma once

// Engine-private: Draw2D on OpenGL. Calls are collected during the frame and
// drawn in order at flush(), one draw per run of equal texture and clip; runs
// that are opaque throughout (full-alpha colours on an opaque picture or none)
// are drawn without blending, which gives the same pixels for less work.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GlProgram.h"

namespace engine {

class GlDraw2D : public Draw2D {
 public:
  // `program` gives the 2D shader (kept by the device, compiled when first asked
  // for; null when it does not build); `textureOf` gives the GL texture of a
  // picture (uploading it when needed), null meaning plain white; `targetOf` the
  // colour texture of a render target.
  GlDraw2D(std::function<GlProgram*()> program, std::function<unsigned(const Image*)> textureOf,
           std::function<unsigned(const RenderTexture*)> targetOf);
  ~GlDraw2D() override;

  void triangles(const std::vector<Vertex2D>& vertices, const Image* texture) override;
  void targetTriangles(const std::vector<Vertex2D>& vertices, const RenderTexture* target) override;
  void text(const std::string& utf8, const Rect& box, const TextStyle& style) override;
  Vec2 measureText(const std::string& utf8, const TextStyle& style, float wrapWidth) override;
  void pushClip(const Rect& rect) override;
  void popClip() override;

  // Draws everything queued onto the bound framebuffer of the given size.
  void flush(int width, int height);

 private:
  struct Run {
    const Image* texture;
    const RenderTexture* target;
    bool clipped;
    bool opaque;
    Rect clip;
    std::size_t first;
    std::size_t count;
  };
  void append(const Vertex2D* vertices, std::size_t count, const Image* texture,
              const RenderTexture* target = nullptr);

  std::function<unsigned(const Image*)> textureOf_;
  std::function<unsigned(const RenderTexture*)> targetOf_;
  FontAtlas fonts_;
  std::function<GlProgram*()> program_;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  std::vector<Vertex2D> vertices_;
  std::vector<Run> runs_;
  std::vector<Rect> clips_;
};

}  // namespace engine
