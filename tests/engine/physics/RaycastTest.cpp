/*
 * Casts rays and overlap spheres at terrain, box, sphere and mesh colliders and compares the hits
 * with distances worked out by hand. Colliders are built in code by the fixture's helpers or read
 * from a template description. Several tests change a transform between two queries, since a query
 * must see the new pose without a physics step in between. The rest cover layer masks, reach,
 * triggers, and terrain parameters that must be refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

class Raycast : public ::testing::Test {
 protected:
  Raycast() { engine.addModule(std::make_unique<PhysicsWorld>()); }

  TerrainCollider& terrain(const Heightfield::Params& params) {
    GameObject& ground = GameObject::create("Ground");
    ground.setLayer(LayerMask::kGround);
    auto& collider = ground.addComponent<TerrainCollider>();
    collider.setParams(params);
    return collider;
  }
  // The box has sides of 2, so an unrotated, unscaled face stands 1 short of the centre; the
  // distances in the tests rest on that.
  BoxCollider& box(Vec3 position, Vec3 eulerDegrees, Vec3 center, int layer) {
    GameObject& o = GameObject::create("Box");
    o.setLayer(layer);
    o.transform().setPosition(position);
    o.transform().setEulerAngles(eulerDegrees);
    auto& collider = o.addComponent<BoxCollider>();
    collider.setSize({2, 2, 2});
    collider.setCenter(center);
    return collider;
  }

  Engine engine;
};

// Uneven ground with a fixed seed, and enough samples for the grid indices used below, up to 30.
Heightfield::Params hills() {
  Heightfield::Params p;
  p.sizeX = p.sizeZ = 200.0f;
  p.resolution = 33;
  p.amplitude = 25.0f;
  p.featureSize = 60.0f;
  p.seed = 7;
  return p;
}

}  // namespace

TEST_F(Raycast, HitsTerrainAtItsHeight) {
  const Heightfield& field = terrain(hills()).heightfield();
  const int ground = LayerMask::getMask("Ground");
  // Grid samples are triangle corners, so the mesh passes exactly through them.
  for (auto [ix, iz] : {std::pair{3, 4}, {16, 16}, {30, 2}}) {
    Vec3 sample = field.samplePosition(ix, iz);
    RaycastHit hit;
    // The ray starts exactly 100 above the sample, so the distance has to be 100 whatever height
    // the field gives there.
    ASSERT_TRUE(Physics::raycast(sample + Vec3{0, 100, 0}, Vec3::down(), hit, 200.0f, ground));
    EXPECT_NEAR(hit.point.y, sample.y, 1e-3f);
    EXPECT_NEAR(hit.distance, 100.0f, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.0f);
    EXPECT_EQ(hit.gameObject->name(), "Ground");
    EXPECT_TRUE(hit.collider.as<TerrainCollider>());
  }
  // Between samples the surface stays close to the interpolated height.
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({13.3f, 100, -41.7f}, Vec3::down(), hit, 200.0f, ground));
  // The mesh is flat within each triangle while heightAt() interpolates, hence the far wider
  // tolerance than at the samples.
  EXPECT_NEAR(hit.point.y, field.heightAt(13.3f, -41.7f), 0.5f);
}

TEST_F(Raycast, FlatGroundGivesHitHeightAndRespectsMaskAndReach) {
  Heightfield::Params flat;
  flat.amplitude = 0.0f;
  flat.baseHeight = 2.0f;
  terrain(flat);
  // From height 100 the ground at 2 is 98 away: a reach of 200 gets there, one of 97 stops at
  // height 3. A layer name nobody defined adds nothing to a mask, so that ray finds nothing.
  struct Case {
    int mask;
    float reach;
    bool hits;
  } cases[] = {
      {LayerMask::getMask("Ground"), 200.0f, true},
      {LayerMask::getMask("Ground", "Obstacle"), 200.0f, true},
      {LayerMask::getMask("Obstacle", "Item"), 200.0f, false},
      {LayerMask::getMask("NoSuchLayer"), 200.0f, false},
      {LayerMask::getMask("Ground"), 97.0f, false},  // ends above the ground
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool hits = Physics::raycast({5, 100, 7}, Vec3::down(), hit, c.reach, c.mask);
    EXPECT_EQ(hits, c.hits) << "mask " << c.mask << " reach " << c.reach;
    if (hits) {
      EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    }
  }
  // A direction of zero length hits nothing, even with every layer allowed.
  EXPECT_FALSE(Physics::raycast({5, 100, 7}, Vec3::zero(), 200.0f, LayerMask::kEverything));
}

TEST_F(Raycast, FollowsRotationCenterAndLaterMoves) {
  const int obstacle = LayerMask::getMask("Obstacle");
  // Turned 45 degrees, the box's edge faces the ray: sqrt(2) short of its centre.
  box({0, 0, 10}, {0, 45, 0}, {}, LayerMask::kObstacle);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast(Vec3::zero(), Vec3::forward(), hit, 50.0f, obstacle));
  EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-3f);

  // The centre is in the object's space: up 5 on an unrotated box at z 20.
  BoxCollider& raised = box({3, 0, 20}, {}, {0, 5, 0}, LayerMask::kObstacle);
  // The raised box spans heights 4 to 6, so a ray at height 0 passes beneath it. Starting at z 15
  // also keeps the turned box at z 10 behind the ray.
  EXPECT_FALSE(Physics::raycast({3, 0, 15}, Vec3::forward(), 50.0f, obstacle));
  // The near face is at z 19, 4 from the start.
  ASSERT_TRUE(Physics::raycast({3, 5, 15}, Vec3::forward(), hit, 50.0f, obstacle));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);

  // Moved through its transform, the box is found at its new place without a step.
  raised.transform().setPosition({3, -5, 20});
  // Object at height -5 plus centre offset 5 puts the box at height 0, in the path of the ray that
  // missed before.
  EXPECT_TRUE(Physics::raycast({3, 0, 15}, Vec3::forward(), 50.0f, obstacle));
  raised.gameObject().setActive(false);
  EXPECT_FALSE(Physics::raycast({3, 0, 15}, Vec3::forward(), 50.0f, obstacle));
}

TEST_F(Raycast, FindsEveryMoveOfAColliderOrOfAnObjectAboveIt) {
  const int obstacle = LayerMask::getMask("Obstacle");
  GameObject& rig = GameObject::create("Rig");
  BoxCollider& child = box({0, 0, 10}, {}, {}, LayerMask::kObstacle);
  child.transform().setParent(&rig.transform());
  // A miss gives -1, which none of the expected distances comes near.
  auto distance = [&] {
    RaycastHit hit;
    return Physics::raycast(Vec3::zero(), Vec3::forward(), hit, 100.0f, obstacle) ? hit.distance
                                                                                  : -1.0f;
  };
  EXPECT_NEAR(distance(), 9.0f, 1e-3f);
  // Moved above, read by someone else, and moved again before the next query.
  rig.transform().setPosition({0, 0, 5});
  // This read matters: it brings the child's pose up to date between two moves, and the second
  // move must still reach the collider.
  EXPECT_NEAR(child.transform().position().z, 15.0f, 1e-4f);
  rig.transform().setPosition({0, 0, 20});
  // Rig at 20, child 10 further on, less the half size of 1.
  EXPECT_NEAR(distance(), 29.0f, 1e-3f);
  // Scaled above: the shape is built again at the new size.
  rig.transform().setLocalScale({2, 2, 2});
  // The scale doubles the child's offset as well as its size: 20 + 2 * 10 - 2 = 38.
  EXPECT_NEAR(distance(), 38.0f, 1e-3f);
  // Re-parented to an object elsewhere, and a step between.
  GameObject& far = GameObject::create("Far");
  far.transform().setPosition({0, 0, 50});
  // With false the child keeps its local position of 10 and takes on the unscaled parent: 50 + 10
  // - 1 = 59.
  child.transform().setParent(&far.transform(), false);
  engine.runFrames(1);
  EXPECT_NEAR(distance(), 59.0f, 1e-3f);
  // Half a turn puts the child on the near side of its parent: 50 - 10 - 1 = 39.
  far.transform().setEulerAngles({0, 180, 0});
  EXPECT_NEAR(distance(), 39.0f, 1e-3f);
}

TEST_F(Raycast, TriggersCanBeLeftOut) {
  GameObject& item = GameObject::create("Item");
  item.transform().setPosition({0, 0, 5});
  item.addComponent<SphereCollider>().setTrigger(true);
  EXPECT_TRUE(Physics::raycast(Vec3::zero(), Vec3::forward(), 10.0f, LayerMask::kEverything));
  EXPECT_FALSE(
      Physics::raycast(Vec3::zero(), Vec3::forward(), 10.0f, LayerMask::kEverything, false));
  // The centres are 1.2 apart here and 2 apart in the last check, so only this sphere of radius 1
  // reaches the item.
  auto near = Physics::overlapSphere({0, 0, 3.8f}, 1.0f);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(&near[0]->gameObject(), &item);
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 3.0f}, 1.0f).empty());
}

TEST_F(Raycast, CollidersComeFromTemplateFields) {
  // A flat field at height 3, a wall mesh whose second triangle is damaged, and a
  // trigger box, all read from a template description.
  Resources::instantiateDescription(Json::parse(R"({
    "name": "Map", "layer": 8,
    "components": [ { "type": "TerrainCollider", "amplitude": 0, "baseHeight": 3,
                      "sizeX": 100, "sizeZ": 100, "resolution": 5 } ],
    "children": [
      { "name": "Wall", "layer": 9, "position": [0, 0, 20],
        "components": [ { "type": "MeshCollider",
                          "vertices": [[-5, 0, 0], [5, 0, 0], [5, 10, 0], [-5, 10, 0]],
                          "triangles": [0, 1, 2, 0, 2, 99, 0, 2, 3] } ] },
      { "name": "Gate", "layer": 10, "position": [30, 5, 0],
        "components": [ { "type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true } ] }
    ]
  })"));
  // Layers 8, 9 and 10 of the description are the ones the masks Ground, Obstacle and Item select
  // below.
  RaycastHit hit;
  ASSERT_TRUE(
      Physics::raycast({0, 50, 0}, Vec3::down(), hit, 100.0f, LayerMask::getMask("Ground")));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-4f);
  // At x -2 the wall's diagonal is at height 3, so a ray at height 6 meets the triangle listed
  // after the damaged one. Index 99 is outside the four vertices; that triangle must be dropped
  // without losing those behind it.
  ASSERT_TRUE(
      Physics::raycast({-2, 6, 0}, Vec3::forward(), hit, 100.0f, LayerMask::getMask("Obstacle")));
  EXPECT_EQ(hit.gameObject->name(), "Wall");
  EXPECT_NEAR(hit.distance, 20.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  // Triggers count as hits unless the caller leaves them out, so the gate is found.
  EXPECT_TRUE(
      Physics::raycast({30, 5, -10}, Vec3::forward(), hit, 100.0f, LayerMask::getMask("Item")));
  EXPECT_TRUE(hit.collider->isTrigger());
}

TEST_F(Raycast, ATerrainTooLargeToBuildIsAnErrorOfItsTemplate) {
  Json description = Json::parse(R"({ "name": "Ground", "components": [ { "type": "TerrainCollider",
                       "resolution": 40000 } ] })");
  try {
    Resources::instantiateDescription(description, nullptr, "Scenes/Huge");
    // Reached only if nothing was thrown, so a terrain that does get built fails the test.
    ADD_FAILURE() << "built";
  } catch (const std::exception& e) {
    // The message has to name both the template and the limit that was passed, so that whoever
    // wrote the template can find the value.
    EXPECT_NE(std::string(e.what()).find("Scenes/Huge"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("resolution 40000 is above 513"), std::string::npos)
        << e.what();
  }
  // Parameters set from code are checked too. The whole chain stands inside the macro, so the
  // exception may come from setParams() or from heightfield().
  EXPECT_THROW(terrain([] {
                 Heightfield::Params p = hills();
                 p.octaves = 1 << 30;
                 return p;
               }())
                   .heightfield(),
               std::invalid_argument);
}
