#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
}

// Turns the box of its object (position and local scale, axis-aligned) into the
// cloud volume's bounds "_BoundBoxMin" and "_BoundBoxMax" on a cloud material,
// every frame; draws the box as a gizmo while gizmos are shown.
class BoundBox : public engine::Component {
  ENGINE_COMPONENT(BoundBox)
 public:
  std::shared_ptr<engine::Material> CloudMat;
  bool IsShowLine = true;
  engine::Color LineColor{0, 1, 0, 1};

  void serialize(engine::Fields& fields) override;

 protected:
  void update() override;
};
