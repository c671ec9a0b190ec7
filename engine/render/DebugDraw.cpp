#include "engine/render/DebugDraw.h"

#include "engine/render/DynamicGeometry.h"

namespace engine {

namespace {

// This frame's labels are the first `size`; the ones past it keep their text's
// room, so that a label drawn every frame allocates nothing.
struct LabelList {
  std::vector<DebugDraw::Label> labels;
  std::size_t size = 0;
};

LabelList& labelList() {
  static LabelList list;
  return list;
}

std::vector<DynamicVertex>& lineList() {
  static std::vector<DynamicVertex> list;
  return list;
}

}  // namespace

void DebugDraw::label(const std::string& text, const Rect& box, const TextStyle& style) {
  LabelList& list = labelList();
  if (list.size == list.labels.size())
    list.labels.emplace_back();
  DebugDraw::Label& label = list.labels[list.size++];
  label.text.assign(text);
  label.box = box;
  label.style = style;
}

void DebugDraw::line(Vec3 from, Vec3 to, Color color) {
  lineList().push_back({from, {}, color});
  lineList().push_back({to, {}, color});
}

void DebugDraw::wireCube(Vec3 center, Vec3 size, Color color) {
  DynamicGeometry::appendWireCube(lineList(), center, size, color);
}

std::span<const DebugDraw::Label> DebugDraw::labels() {
  const LabelList& list = labelList();
  return {list.labels.data(), list.size};
}

const std::vector<DynamicVertex>& DebugDraw::lines() {
  return lineList();
}

void DebugDraw::clear() {
  labelList().size = 0;
  lineList().clear();
}

}  // namespace engine
