/*
 * Draws a circle as a chain of straight debug lines, once per update while gizmos are enabled.
 */
#include "game/devaids/LearnQuillet.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Gizmos.h"

void LearnQuillet::serialize(engine::Fields& fields) {
  fields.field("m_Radius", m_Radius);
  fields.field("m_Theta", m_Theta);
  fields.field("m_Color", m_Color);
}

void LearnQuillet::update() {
  if (engine::Gizmos::enabled())
    OnDrawGizmos();
}

void LearnQuillet::OnDrawGizmos() {
  // The step drives the loop below: at 0 or less, theta would never reach the full turn.
  if (m_Theta < kMinTheta)
    m_Theta = kMinTheta;
  // Matrix and colour are shared by all gizmo drawing, so they are put back at the end.
  engine::Mat4 matrixBefore = engine::Gizmos::matrix();
  engine::Color colorBefore = engine::Gizmos::color();
  engine::Gizmos::setMatrix(transform().localToWorldMatrix());
  engine::Gizmos::setColor(m_Color);
  const float fullTurn = 2.0f * engine::kPi;
  engine::Vec3 first{m_Radius, 0, 0};
  engine::Vec3 last = first;
  for (float theta = m_Theta; theta < fullTurn; theta += m_Theta) {
    engine::Vec3 point{m_Radius * std::cos(theta), m_Radius * std::sin(theta), 0};
    engine::Gizmos::drawLine(last, point);
    last = point;
  }
  // Closes the ring: with a step of 0.1 the last point lies at about 6.2, short of the full turn
  // of 6.283.
  engine::Gizmos::drawLine(first, last);
  engine::Gizmos::setColor(colorBefore);
  engine::Gizmos::setMatrix(matrixBefore);
}
