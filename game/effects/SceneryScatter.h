#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec2.h"

// Scatters copies of a template over a terrain when the scene is created: trees,
// rocks and reeds of the map scenes are described by these few numbers instead of
// by hundreds of placed objects. Its own seeded generator keeps every map the same
// from run to run and leaves the game's random draws alone.
class SceneryScatter : public engine::Component {
  ENGINE_COMPONENT(SceneryScatter)
 public:
  void serialize(engine::Fields& fields) override;

  std::string prefab;
  int count = 0;
  int seed = 1;
  engine::Vec2 areaMin{-300, -300};
  engine::Vec2 areaMax{300, 300};
  // Ground heights the copies may stand on (keeps trees out of lakes).
  float minGround = -1000.0f;
  float maxGround = 1000.0f;
  float scaleMin = 1.0f;
  float scaleMax = 1.0f;
  // Spots closer than this to the centre line x = 0 stay free (the flight lanes).
  float clearBand = 0.0f;
  engine::Ref<engine::GameObject> terrain;

 protected:
  void awake() override;
};
