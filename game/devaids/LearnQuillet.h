#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// A circle gizmo in its object's local XY plane, drawn while gizmos are shown.
class LearnQuillet : public engine::Component {
  ENGINE_COMPONENT(LearnQuillet)
 public:
  static constexpr float kMinTheta = 0.0001f;

  float m_Radius = 0.2f;  // local units
  float m_Theta = 0.1f;   // radians between points; raised to kMinTheta when smaller
  engine::Color m_Color{0, 1, 0, 1};

  void serialize(engine::Fields& fields) override;
  // The gizmo pass: the circle as debug lines through the object's matrix.
  void OnDrawGizmos();

 protected:
  void update() override;
};
