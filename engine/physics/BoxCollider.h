#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths, object space) around the collider's center.
class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);

  void serialize(Fields& fields) override;
  ColliderShape shape(Vec3 scale) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
