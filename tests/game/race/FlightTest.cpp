/*
 * Steps the sword's flight through BattlePanel on a bare map and checks position, attitude and
 * animation flags after a counted number of physics steps. The free-flight tests set the stick,
 * place the sword and step; the Task tests first lay out the rail and lane points, which must be
 * in place before enterBare. The last test calls the lane geometry directly, without a run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "tests/game/race/RaceFixture.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// The flight on a bare map, one physics step at a time.
using Flight = racetest::RaceFixture;

// Length of one physics step in seconds. At speed 12 a level step covers 12 * 0.02 = 0.24 units,
// the figure behind many distances below.
constexpr float kStep = 0.02f;

}  // namespace

TEST_F(Flight, PitchIsLimitedYawGrowsAndTheLeanFlagsNeedMoreThanTheThreshold) {
  enterBare(1);
  BattlePanel& p = panel();
  stick({0, 1});  // up: the nose rises
  steps(10);
  // Negative pitch is nose up. Full stick turns 5 degrees a step, so the limit of 20 is reached
  // after four steps and the other six must not pass it.
  EXPECT_FLOAT_EQ(p.attitude().x, -20.0f);
  stick({0, -1});
  steps(20);
  EXPECT_FLOAT_EQ(p.attitude().x, 20.0f);
  stick({1, 0});
  steps(80);
  // 80 steps of 5 degrees. The sum passes 360 without wrapping, so code that reads this yaw must
  // not expect a value below 360.
  EXPECT_FLOAT_EQ(p.attitude().y, 400.0f);  // never wrapped

  struct {
    float dx;
    bool left, right;
  } lean[] = {
      {0.1f, false, false}, {-0.1f, false, false}, {0.5f, false, true}, {-0.5f, true, false}};
  // A deflection of 0.1 is still no lean on either side; 0.5 sets the flag of its own side and
  // clears the other.
  for (const auto& c : lean) {
    stick({c.dx, 0});
    steps(1);
    EXPECT_EQ(flow().PlayerAnimator->getBool("Left"), c.left) << c.dx;
    EXPECT_EQ(flow().PlayerAnimator->getBool("Right"), c.right) << c.dx;
  }
}

TEST_F(Flight, NearTheGroundTheSwordNosesUpWhateverTheStickSays) {
  enterBare(1);
  BattlePanel& p = panel();
  stick({0, -1});  // pushed down
  placeSword({0, 9.5f, 0});
  steps(1);
  // At height 9.5 the ground overrides the stick and sets the nose 10 degrees up, although the
  // stick is pushed down.
  EXPECT_FLOAT_EQ(p.attitude().x, -10.0f);
  placeSword({0, 10.5f, 0});
  steps(1);
  // The stick adds its 5 degrees downward to the -10 of the step before.
  EXPECT_FLOAT_EQ(p.attitude().x, -5.0f);  // out of reach of the probe: the stick again
}

TEST_F(Flight, TheForwardProbeCoversTheWholeMoveOfAClimb) {
  enterBare(1);
  BattlePanel& p = panel();
  stick({0, 1});
  steps(4);
  ASSERT_FLOAT_EQ(p.attitude().x, -20.0f);
  // Climbing, the move is |dir| x dist long: about 0.33 of a step of 0.24. A ceiling
  // met after 0.3 along the move must stop the sword.
  const Vec3 o{0, 100, 0};
  const float s = std::sin(20.0f * engine::kDeg2Rad), c = std::cos(20.0f * engine::kDeg2Rad);
  // The vertical part is tripled, so the vector is longer than 1: at 20 degrees it is about (0,
  // 1.03, 0.94), length 1.39, and a step covers about 0.33 units.
  const Vec3 dir{0, s * 3.0f, c};
  const Vec3 u = dir / dir.length();
  const float ceiling = o.y + u.y * 0.3f;
  // These two checks keep the scenario meaningful: 0.3 must lie beyond a level step of 0.24 but
  // within the real move, or a probe that is too short would go unnoticed.
  ASSERT_GT(0.3f, p._speed * kStep);
  ASSERT_LT(0.3f, dir.length() * p._speed * kStep);
  // The box is 1 thick, so its centre sits half a unit above the face the sword must meet.
  box("Ceiling", engine::LayerMask::kObstacle, {0, ceiling + 0.5f, 0}, {40, 1, 40});
  placeSword(o);
  steps(1);
  EXPECT_NEAR(swordAt().y, ceiling, 1e-3f);
  steps(5);  // stopped on the face, it stays there
  EXPECT_NEAR(swordAt().y, ceiling, 1e-3f);
}

TEST_F(Flight, AWallStopsTheSwordAndTheArenaAndHeightCapHoldIt) {
  enterBare(1);
  // A stick held at its centre is not the same as a released one, which would let the sword slow
  // to a hover.
  stick({0, 0});  // held at the centre: level
  box("Wall", engine::LayerMask::kObstacle, {0, 100, 10.6f}, {40, 40, 1});
  placeSword({0, 100, 10.0f});  // the wall's face is 0.1 ahead; a step is 0.24
  steps(3);
  EXPECT_NEAR(swordAt().z, 10.1f, 1e-3f);

  // One step pulls the sword back to 250 on either side and to 2500 in height. Where z is free, it
  // also moves on by one step, 0.24.
  struct {
    Vec3 from;
    Vec3 expect;
  } clamps[] = {{{-300, 100, 0}, {-250, 100, 0.24f}},
                {{300, 100, 0}, {250, 100, 0.24f}},
                {{0, 100, 260}, {0, 100, 250}},
                {{0, 3000, -400}, {0, 2500, -250}}};
  for (const auto& c : clamps) {
    placeSword(c.from);
    steps(1);
    EXPECT_NEAR(swordAt().x, c.expect.x, 1e-3f);
    EXPECT_NEAR(swordAt().y, c.expect.y, 1e-3f);
    EXPECT_NEAR(swordAt().z, c.expect.z, 0.02f);  // the stick at its centre, near enough
  }
}

TEST_F(Flight, ReleasedTheSwordGlidesToAHoverAndADashStillPushesIt) {
  enterBare(1);
  BattlePanel& p = panel();
  stick({0.3f, 0.2f});
  steps(3);
  const Vec3 held = p.attitude();
  release();
  steps(50 * 10);  // ten seconds released
  EXPECT_EQ(p.attitude(), held);
  // The deceleration grows until it cancels the flying speed, which leaves the sword hovering.
  EXPECT_NEAR(p.decelerateSpeed(), -p._speed, 0.01f);
  Vec3 before = swordAt();
  steps(50);
  EXPECT_LT(Vec3::distance(before, swordAt()), 0.05f);

  click("BattlePanel", "BtnSkill");
  engine::Time::setTimeScale(0.0f);
  before = swordAt();
  steps(25);  // the dash time at full extra speed
  const float pushed = Vec3::distance(before, swordAt());
  // 25 steps last 0.5 seconds, and at 50 extra units a second that is 25 units; a tenth is allowed
  // for losses.
  EXPECT_GT(pushed, 0.5f * 50.0f * 0.9f);
  steps(50 * 8);
  // After the dash time the extra speed loses 2% a step. 400 steps are run but 390 counted, which
  // leaves slack for when the decay starts; the bound is about 0.02.
  EXPECT_LT(p.currentDash(), 50.0f * std::pow(1.0f - kStep, 390.0f));
}

TEST_F(Flight, TaskLanesLieSixUnitsAcrossTheHeadingAtTheRailHeight) {
  map.main = {{0, 50, 0}, {60, 50, 60}, {120, 50, 120}};
  // The rail runs diagonally, so six units across it are 6 / sqrt(2) = 4.243 on both x and z, with
  // opposite signs.
  map.lane1 = {{-4.243f, 50, 4.243f}, {55.757f, 50, 64.243f}, {115.757f, 50, 124.243f}};
  map.lane3 = {{4.243f, 50, -4.243f}, {64.243f, 50, 55.757f}, {124.243f, 50, 115.757f}};
  enterBare(3);
  BattlePanel& p = panel();
  const Vec3 railBefore = flow().TaskFollow->position();
  steps(1);
  const Vec3 rail = flow().TaskFollow->position();
  EXPECT_NEAR(Vec3::distance(railBefore, rail), 12 * kStep * 2, 1e-4f);  // twice the speed
  EXPECT_LT(Vec3::distance(swordAt(), rail), 1e-4f);  // lane 2 rides the rail itself
  const Vec3 heading = Vec3{1, 0, 1} / std::sqrt(2.0f);
  for (int lane : {1, 3}) {
    click("BattlePanel", lane == 1 ? "BtnLeft" : "BtnRight");
    // The lane carries over from the pass before: going from 1 to 3 takes a second click.
    if (lane == 3)
      click("BattlePanel", "BtnRight");
    engine::Time::setTimeScale(0.0f);
    ASSERT_EQ(p.taskLineIndex(), lane);
    steps(1);
    Vec3 railNow = flow().TaskFollow->position();
    Vec3 off = swordAt() - railNow;
    // Together these checks fix the offset: six units long, square to the heading and level with
    // the rail.
    EXPECT_NEAR(off.length(), 6.0f, 1e-3f);
    EXPECT_NEAR(Vec3::dot(off, heading), 0.0f, 1e-3f);
    EXPECT_NEAR(off.y, 0.0f, 1e-4f);
    EXPECT_NEAR(off.x, lane == 1 ? -4.243f : 4.243f, 1e-3f);  // lane 1 is on the left
    // The sword faces the target point of its own lane line.
    Vec3 toward = (lane == 1 ? map.lane1[1] : map.lane3[1]) - swordAt();
    Vec3 forward = flow().WeaponRB->transform().forward();
    EXPECT_GT(Vec3::dot(forward, toward.normalized()), 0.9999f);
    EXPECT_FALSE(flow().PlayerAnimator->getBool("Left"));
    EXPECT_FALSE(flow().PlayerAnimator->getBool("Right"));
  }
}

TEST_F(Flight, TaskRailPassesClosePointsInOneStepAndEndsWithinAStepOfTheLast) {
  // Three points lie within 0.2 units, less than the 0.48 the rail covers in a step, so a single
  // step has to get past them.
  map.main = {{0, 50, 0}, {0, 50, 10}, {0, 50, 10.1f}, {0, 50, 10.2f}, {0, 50, 15}};
  map.lane1 = map.main;
  map.lane3 = map.main;
  enterBare(3);
  BattlePanel& p = panel();
  ASSERT_EQ(p.taskTargetIndex(), 1);
  while (p.taskTargetIndex() == 1)
    steps(1);
  EXPECT_EQ(p.taskTargetIndex(), 4);
  // The rail ends a full step beyond the last close point, not at what was left of the step on
  // reaching it.
  EXPECT_NEAR(flow().TaskFollow->position().z, 10.2f + 0.48f, 1e-4f);  // a full step after all
  int n = 0;
  // The count stops the loop if the run never ends.
  while (flow().Start && n < 100) {
    Vec3 before = swordAt();
    steps(1);
    ++n;
    if (!flow().Start) {
      EXPECT_EQ(swordAt(), before);  // the last step moves nothing
    }
  }
  EXPECT_FALSE(flow().Start);
  EXPECT_TRUE(flow().ReachEndPos);
  // The rail may stop short of the last point, but by less than two steps of 0.48.
  EXPECT_GT(flow().TaskFollow->position().z, 15.0f - 0.96f);
  engine->runFrames(1);
  EXPECT_TRUE(panelOpen("SettlementPanel"));
}

// The offset is square to the heading seen from above. A positive distance goes to the right, so
// heading +z moves the point to +x and heading +x moves it to -z; a negative one goes left.
TEST(BattlePanelGeometry, ExpandedPointIsBesideTheHeading) {
  struct {
    Vec3 start, end;
    float distance;
    Vec3 expect;
  } cases[] = {{{0, 5, 0}, {0, 9, 10}, 6, {6, 5, 0}},
               {{0, 5, 0}, {0, 0, 10}, -6, {-6, 5, 0}},
               {{1, 2, 3}, {11, 2, 3}, 6, {1, 2, -3}},
               {{0, 0, 0}, {0, 0, -10}, 2, {-2, 0, 0}}};
  for (const auto& c : cases) {
    Vec3 r = BattlePanel::CalculateExpandedPoint(c.start, c.end, c.distance);
    EXPECT_NEAR(r.x, c.expect.x, 1e-4f);
    // The height is the start's own, whatever the end's height, so it is compared exactly.
    EXPECT_EQ(r.y, c.expect.y);
    EXPECT_NEAR(r.z, c.expect.z, 1e-4f);
  }
}
