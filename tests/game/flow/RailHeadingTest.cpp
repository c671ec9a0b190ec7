/*
 * Checks how a point is found a given distance ahead on a route, and how a transform is turned to
 * face it, on a route with one right-angled corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "game/flow/RailHeading.h"

using engine::Vec3;

namespace {

// 10 units north, then east: a corner at (0, 0, 10).
const std::vector<Vec3> kRoute{{0, 0, 0}, {0, 0, 10}, {40, 0, 10}};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(Vec3::distance(a, b), 0.0f, 1e-4f) << a.x << " " << a.y << " " << a.z;
}

}  // namespace

TEST(RailHeading, PointAheadFollowsTheRouteRoundItsCornersToItsEnd) {
  ExpectNear(RailHeading::PointAhead(kRoute, {0, 0, 2}, 1, 5), {0, 0, 7});
  // The corner, route point 1, is 8 units away, so 4 of the 12 are left for the eastward leg.
  ExpectNear(RailHeading::PointAhead(kRoute, {0, 0, 2}, 1, 12), {4, 0, 10});
  ExpectNear(RailHeading::PointAhead(kRoute, {10, 0, 10}, 2, 100), {40, 0, 10});
  ExpectNear(RailHeading::PointAhead(kRoute, {0, 0, 2}, 3, 5), {40, 0, 10});  // past the end
}

TEST(RailHeading, TheFollowPointTurnsLevelTowardTheRouteAheadAndKeepsItsHeadingAtTheEnd) {
  engine::Engine engine;  // a world for the follow point
  engine::GameObject& follow = engine::GameObject::create("TaskFollow");
  engine::Transform& t = follow.transform();
  t.setPosition({0, 0, 0});
  RailHeading::Face(t, kRoute, 1);  // toward the point kLookAhead along, past the corner
  Vec3 forward = t.forward();
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
  // The look-ahead distance spends 10 units going north to the corner and the rest going east,
  // which gives the two sides of the expected angle.
  EXPECT_NEAR(std::atan2(forward.x, forward.z), std::atan2(RailHeading::kLookAhead - 10.0f, 10.0f),
              1e-4f);

  // At the end the point ahead is the position itself and gives no direction, so the old heading
  // must stay.
  t.setPosition({40, 0, 10});
  RailHeading::Face(t, kRoute, 2);
  ExpectNear(t.forward(), forward);
}
