/*
 * Pins the conventions for angles and vectors that other code relies on: the signs of pitch and
 * yaw, the range in which Euler angles read back, the ends of the wrapped range and the unit of a
 * tiny vector. Expected values are plain numbers or trigonometry, not other Quat results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Quat.h"

using namespace engine;

namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(MathConventions, ForwardOfPitchAndYaw) {
  struct Case {
    float pitch, yaw;
  };
  for (Case c : {Case{0, 0}, Case{30, 0}, Case{0, 90}, Case{-45, 135}, Case{10, -60}}) {
    // Pitch 30 with yaw 0 gives (0, -0.5, 0.866), and yaw 90 with pitch 0 gives (1, 0, 0).
    float p = c.pitch * kDeg2Rad, w = c.yaw * kDeg2Rad;
    Vec3 expected{std::sin(w) * std::cos(p), -std::sin(p), std::cos(w) * std::cos(p)};
    expectNear(Quat::euler(c.pitch, c.yaw, 0) * Vec3::forward(), expected);
  }
}

TEST(MathConventions, PositivePitchNosesDownAndPositiveYawTurnsRight) {
  EXPECT_LT((Quat::euler(20, 0, 0) * Vec3::forward()).y, 0.0f);
  EXPECT_GT((Quat::euler(0, 20, 0) * Vec3::forward()).x, 0.0f);
}

TEST(MathConventions, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  // The last case could also read back as (135, 0, 180), the same rotation; the smaller pitch is
  // expected.
  for (Case c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                 Case{{0, 370, 0}, {0, 10, 0}}, Case{{45, 180, 0}, {45, 180, 0}}}) {
    expectNear(Quat::euler(c.in).eulerAngles(), c.out, 2e-3f);
  }
}

TEST(MathConventions, LookRotationReadsBackAsPitchAndYaw) {
  Quat q = Quat::lookRotation(Vec3{1, 0, 1});
  expectNear(q.eulerAngles(), {0, 45, 0}, 1e-3f);
  Quat down = Quat::lookRotation(Vec3{0, -1, 1});
  expectNear(down.eulerAngles(), {45, 0, 0}, 1e-3f);
  expectNear(down * Vec3::forward(), Vec3{0, -1, 1}.normalized());
}

TEST(MathConventions, WrapAngleTakesRemainderThenOneTurn) {
  struct Case {
    float in, out;
  };
  // The remainder keeps its sign: 540 leaves 180 and -540 leaves -180, and both ends stay as they
  // are. 190 is past the end, so one turn makes it -170.
  for (Case c : {Case{0, 0}, Case{190, -170}, Case{-190, 170}, Case{540, 180}, Case{-540, -180},
                 Case{725, 5}, Case{180, 180}, Case{-180, -180}}) {
    EXPECT_FLOAT_EQ(wrapAngle(c.in), c.out) << c.in;
  }
}

TEST(MathConventions, UnitOfTinyVectorIsZero) {
  EXPECT_EQ((Vec3{0.000005f, 0, 0}).normalized(), Vec3::zero());
  expectNear((Vec3{0, 3, 4}).normalized(), {0, 0.6f, 0.8f});
}
