/*
 * Reads a line's points from a JSON template, copies the object and edits the route. It separates
 * the points as stored from the world positions derived from them, which differ once the points
 * are local to the object.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/setup/EngineSetup.h"

namespace {

using namespace engine;

TEST(LineRenderer, PointsFromATemplateReadBackAsRoutesAndSurviveCopies) {
  auto engine = createEngine({});
  Json line = Json::parse(R"({"name": "MainLine", "position": [100, 0, 0],
      "components": [{"type": "LineRenderer", "width": 2,
      "positions": [[0, 5, 0], [0, 5, 50], [20, 8, 90]]}]})");
  GameObject& object = Resources::instantiateDescription(line);
  auto* route = object.getComponent<LineRenderer>();
  ASSERT_NE(route, nullptr);
  ASSERT_EQ(route->positionCount(), 3);
  // World-space points are kept as given, whatever the object's position.
  EXPECT_EQ(route->getPosition(2), Vec3(20, 8, 90));
  EXPECT_EQ(route->worldPositions()[2], Vec3(20, 8, 90));
  // Three points make 0 to 2 the valid indexes; one past the end and a negative index both throw
  // rather than being clamped.
  EXPECT_THROW(route->getPosition(3), std::out_of_range);
  EXPECT_THROW(route->getPosition(-1), std::out_of_range);

  auto* copy = Resources::instantiate(object).getComponent<LineRenderer>();
  EXPECT_EQ(copy->positions(), route->positions());
  EXPECT_FLOAT_EQ(copy->width, 2.0f);

  route->useWorldSpace = false;
  // Now the object's position counts: (0, 5, 0) moved by (100, 0, 0) gives (100, 5, 0).
  EXPECT_EQ(route->worldPositions()[0], Vec3(100, 5, 0));
  route->setPositions({{1, 1, 1}, {2, 2, 2}});
  EXPECT_EQ(route->positionCount(), 2);
  route->setPositionCount(0);
  EXPECT_EQ(route->positionCount(), 0);
}

}  // namespace
