#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/render/FontMetrics.h"

namespace engine {

// Draw2D without pixels: it keeps what was drawn this frame (tests read it) and
// measures text with the fixed approximate metrics.
class NullDraw2D : public Draw2D {
 public:
  struct TextCall {
    std::string text;
    Rect box;
    TextStyle style;
    Rect clip;
  };

  void triangles(const std::vector<Vertex2D>& vertices, const Image* texture) override;
  void targetTriangles(const std::vector<Vertex2D>& vertices, const RenderTexture* target) override;
  void text(const std::string& utf8, const Rect& box, const TextStyle& style) override;
  Vec2 measureText(const std::string& utf8, const TextStyle& style, float wrapWidth) override;
  void pushClip(const Rect& rect) override;
  void popClip() override;

  void beginFrame();
  std::size_t triangleCount() const { return triangleCount_; }
  // Render targets shown this frame, in order.
  const std::vector<const RenderTexture*>& targetsShown() const { return targetsShown_; }
  std::span<const TextCall> texts() const { return {texts_.data(), textCount_}; }
  int clipDepth() const { return static_cast<int>(clips_.size()); }

 private:
  ApproximateMetrics metrics_;
  std::vector<Rect> clips_;
  // This frame's are the first textCount_; the rest keep their room for the next.
  std::vector<TextCall> texts_;
  std::size_t textCount_ = 0;
  std::size_t triangleCount_ = 0;
  std::vector<const RenderTexture*> targetsShown_;
};

}  // namespace engine
