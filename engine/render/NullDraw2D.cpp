/*
 * Stands in for a real drawing backend by counting triangles and recording texts and targets.
 * Records pile up until beginFrame() starts them afresh, so they must be read before that.
 */
#include "engine/render/NullDraw2D.h"

#include <algorithm>

#include "engine/render/TextLayout.h"

namespace engine {

void NullDraw2D::triangles(const std::vector<Vertex2D>& vertices, const Image* /*texture*/) {
  triangleCount_ += vertices.size() / 3;
}

void NullDraw2D::targetTriangles(const std::vector<Vertex2D>& vertices,
                                 const RenderTexture* target) {
  triangleCount_ += vertices.size() / 3;
  targetsShown_.push_back(target);
}

void NullDraw2D::text(const std::string& utf8, const Rect& box, const TextStyle& style) {
  // Grows only when a frame has more texts than any before; otherwise an old entry is overwritten.
  if (textCount_ == texts_.size())
    texts_.emplace_back();
  TextCall& call = texts_[textCount_++];
  call.text.assign(utf8);
  call.box = box;
  call.style = style;
  call.clip = clips_.empty() ? Rect{} : clips_.back();
}

Vec2 NullDraw2D::measureText(const std::string& utf8, const TextStyle& style, float wrapWidth) {
  return TextLayout(utf8, style, wrapWidth, metrics_).size();
}

void NullDraw2D::pushClip(const Rect& rect) {
  // Nested clips intersect.
  clips_.push_back(clips_.empty() ? rect : Rect::intersection(rect, clips_.back()));
}

void NullDraw2D::popClip() {
  // A pop without a matching push is ignored.
  if (!clips_.empty())
    clips_.pop_back();
}

void NullDraw2D::beginFrame() {
  clips_.clear();
  // Resetting only the count keeps the entries and their string buffers for reuse.
  textCount_ = 0;
  triangleCount_ = 0;
  targetsShown_.clear();
}

}  // namespace engine
