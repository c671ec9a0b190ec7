/*
 * Stands in for the renderer in tests: drawing calls become records in one public list, which a
 * test can compare or clear between passes.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/Draw2D.h"

namespace uitest {

// Keeps every 2D call in order, as the renderer would receive them.
class RecordingDraw2D : public engine::Draw2D {
 public:
  struct Call {
    std::string kind;  // "triangles", "text", "push", "pop"
    std::vector<engine::Vertex2D> vertices;
    // Borrowed, not owned: the picture has to outlive the record if a test reads through this
    // pointer.
    const engine::Image* texture = nullptr;
    std::string text;
    engine::Rect box;
    engine::TextStyle style;
  };

  void triangles(const std::vector<engine::Vertex2D>& vertices,
                 const engine::Image* texture) override {
    calls.push_back({"triangles", vertices, texture, {}, {}, {}});
  }
  void text(const std::string& utf8, const engine::Rect& box,
            const engine::TextStyle& style) override {
    calls.push_back({"text", {}, nullptr, utf8, box, style});
  }
  // Makes up a size from the byte count, with no font and no wrapping: four bytes at size 20 give
  // 40 by 20. Measuring leaves no record.
  engine::Vec2 measureText(const std::string& utf8, const engine::TextStyle& style,
                           float) override {
    return {style.size * 0.5f * float(utf8.size()), style.size};
  }
  void pushClip(const engine::Rect& rect) override {
    calls.push_back({"push", {}, nullptr, {}, rect, {}});
  }
  void popClip() override { calls.push_back({"pop", {}, nullptr, {}, {}, {}}); }

  std::vector<Call> calls;
};

}  // namespace uitest
