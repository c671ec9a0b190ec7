#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline drawn as a camera-facing ribbon. The map scenes also use its points
// as routes, so they are kept exactly as given.
class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer)
 public:
  LineRenderer() { setSharedMaterial(std::make_shared<Material>("Unlit")); }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Out-of-range indices throw std::out_of_range.
  Vec3 getPosition(int index) const;
  void setPosition(int index, Vec3 position);
  void setPositionCount(int count);
  void setPositions(const std::vector<Vec3>& positions) { positions_ = positions; }
  const std::vector<Vec3>& positions() const { return positions_; }
  // Points in world space, or relative to the object when false.
  bool useWorldSpace = true;
  bool loop = false;
  float width = 0.5f;  // world units
  Color color = Color::white();
  // The points where they are drawn (object space mapped to world when asked).
  std::vector<Vec3> worldPositions() const;

  void serialize(Fields& fields) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<Vec3> positions_;
};

}  // namespace engine
