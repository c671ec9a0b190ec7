#include "engine/render/DebugDraw.h"

#include "engine/render/DynamicGeometry.h"

namespace engine {

namespace {

std::vector<DebugDraw::Label>& labelList() {
  static std::vector<DebugDraw::Label> list;
  return list;
}

std::vector<DynamicVertex>& lineList() {
  static std::vector<DynamicVertex> list;
  return list;
}

}  // namespace

void DebugDraw::label(const std::string& text, const Rect& box, const TextStyle& style) {
  labelList().push_back({text, box, style});
}

void DebugDraw::line(Vec3 from, Vec3 to, Color color) {
  lineList().push_back({from, {}, color});
  lineList().push_back({to, {}, color});
}

void DebugDraw::wireCube(Vec3 center, Vec3 size, Color color) {
  DynamicGeometry::appendWireCube(lineList(), center, size, color);
}

const std::vector<DebugDraw::Label>& DebugDraw::labels() {
  return labelList();
}

const std::vector<DynamicVertex>& DebugDraw::lines() {
  return lineList();
}

void DebugDraw::clear() {
  labelList().clear();
  lineList().clear();
}

}  // namespace engine
