#include "engine/render/NullDraw2D.h"

#include <algorithm>

#include "engine/render/TextLayout.h"

namespace engine {

void NullDraw2D::triangles(const std::vector<Vertex2D>& vertices, const Image* /*texture*/) {
  triangleCount_ += vertices.size() / 3;
}

void NullDraw2D::text(const std::string& utf8, const Rect& box, const TextStyle& style) {
  texts_.push_back({utf8, box, style, clips_.empty() ? Rect{} : clips_.back()});
}

Vec2 NullDraw2D::measureText(const std::string& utf8, const TextStyle& style, float wrapWidth) {
  return TextLayout(utf8, style, wrapWidth, metrics_).size();
}

void NullDraw2D::pushClip(const Rect& rect) {
  Rect r = rect;
  if (!clips_.empty()) {
    const Rect& o = clips_.back();
    float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
    float x1 = std::min(r.xMax(), o.xMax()), y1 = std::min(r.yMax(), o.yMax());
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(r);
}

void NullDraw2D::popClip() {
  if (!clips_.empty())
    clips_.pop_back();
}

void NullDraw2D::beginFrame() {
  clips_.clear();
  texts_.clear();
  triangleCount_ = 0;
}

}  // namespace engine
