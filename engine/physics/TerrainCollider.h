#pragma once

#include "engine/math/Heightfield.h"
#include "engine/physics/Collider.h"

namespace engine {

// Ground generated from heightfield parameters, the same numbers the terrain's
// mesh is built from. The field lies in the object's space (its `origin` is the
// field's centre there), so a terrain object normally sits at the world origin.
class TerrainCollider : public Collider {
  ENGINE_COMPONENT(TerrainCollider)
 public:
  const Heightfield::Params& params() const { return params_; }
  void setParams(const Heightfield::Params& params);
  const Heightfield& heightfield() const;

  // Fields: sizeX, sizeZ, resolution, baseHeight, amplitude, featureSize, octaves,
  // seed, origin, bowls ([{ "x", "z", "radius", "depth" }]).
  void serialize(Fields& fields) override;
  ColliderShape shape(Vec3 scale) const override;

 private:
  Heightfield::Params params_;
  mutable std::shared_ptr<const Heightfield> heightfield_;
  mutable bool heightfieldBuilt_ = false;
};

}  // namespace engine
