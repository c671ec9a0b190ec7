/*
 * Holds the points of a line, checks access to them by index and maps them to world space on
 * request. Enabling and disabling enter the line in the shared live list and take it out.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"

namespace engine {

Vec3 LineRenderer::getPosition(int index) const {
  // Tested while still signed: after the cast below, -1 would be a huge index.
  if (index < 0 || index >= positionCount()) {
    throw std::out_of_range("line point " + std::to_string(index) + " of " +
                            std::to_string(positionCount()));
  }
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::setPosition(int index, Vec3 position) {
  if (index < 0 || index >= positionCount()) {
    throw std::out_of_range("line point " + std::to_string(index) + " of " +
                            std::to_string(positionCount()));
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::setPositionCount(int count) {
  // A negative count empties the line. Shrinking drops points from the end; growing keeps the
  // existing ones.
  positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

std::vector<Vec3> LineRenderer::worldPositions() const {
  if (useWorldSpace)
    return positions_;
  std::vector<Vec3> out;
  // Taken once for all points, at the moment of the call; the result does not follow later moves
  // of the object.
  Mat4 toWorld = transform().localToWorldMatrix();
  for (Vec3 p : positions_)
    out.push_back(toWorld.transformPoint(p));
  return out;
}

void LineRenderer::serialize(Fields& fields) {
  fields.field("positions", positions_);
  fields.field("useWorldSpace", useWorldSpace);
  fields.field("loop", loop);
  fields.field("width", width);
  fields.field("color", color);
  serializeMaterial(fields);
}

void LineRenderer::onEnable() {
  LiveList<LineRenderer>::add(this);
}

void LineRenderer::onDisable() {
  LiveList<LineRenderer>::remove(this);
}

}  // namespace engine
