/*
 * Drives virtual cameras by hand, with chosen time steps, and reads the result from the main
 * camera's transform. The fixture supplies an engine, a target at the origin and a main camera,
 * and each test adds the rigs it needs. Calling driveMainCamera directly instead of running frames
 * keeps the elapsed time exact. The last test uses no rig and checks the projection from world to
 * screen alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace engine;

class CameraRig : public ::testing::Test {
 protected:
  // Declared first, so it is constructed before the objects below are created and destroyed after
  // the references to them.
  Engine engine;
  GameObject& target = GameObject::create("Sword");
  Camera& main = GameObject::create("Main").addComponent<Camera>();

  // Follows and looks at the target with no damping, so one drive puts the main camera exactly at
  // target position plus offset. Tests change the returned camera where they need something else.
  VirtualCamera& rig(const char* name, int priority, Vec3 offset) {
    auto& v = GameObject::create(name).addComponent<VirtualCamera>();
    v.priority = priority;
    v.follow = &target.transform();
    v.lookAt = &target.transform();
    v.followOffset = offset;
    v.followSpace = FollowSpace::World;
    v.damping = {};
    return v;
  }
};

TEST_F(CameraRig, HighestPriorityDrivesTheMainCameraAndFallsBackWhenDisabled) {
  rig("Follow", 10, {0, 2, -6});
  auto& task = rig("Task", 20, {0, 10, -1});
  VirtualCamera::driveMainCamera(0.02f);
  EXPECT_EQ(main.transform().position(), Vec3(0, 10, -1));
  // Looking at the target from above: forward points down towards it.
  EXPECT_LT(main.transform().forward().y, -0.9f);

  task.gameObject().setActive(false);
  VirtualCamera::driveMainCamera(0.02f);
  EXPECT_EQ(main.transform().position(), Vec3(0, 2, -6));

  // Equal priorities: the one enabled last wins.
  task.priority = 10;
  task.gameObject().setActive(true);
  VirtualCamera::driveMainCamera(0.02f);
  EXPECT_EQ(main.transform().position(), Vec3(0, 10, -1));
}

TEST_F(CameraRig, DampingClosesTheGapExponentiallyAfterAnInstantStart) {
  auto& follow = rig("Follow", 10, {0, 0, -5});
  follow.damping = {0.5f, 0.5f, 0.5f};
  VirtualCamera::driveMainCamera(0.02f);
  EXPECT_EQ(main.transform().position(), Vec3(0, 0, -5)) << "a new camera starts at its goal";

  target.transform().setPosition({10, 0, 0});
  VirtualCamera::driveMainCamera(0.5f);  // one time constant
  // With a step equal to the damping of 0.5, the gap shrinks to 1/e: 10 * (1 - 0.368) is about
  // 6.32.
  EXPECT_NEAR(main.transform().position().x, 10 * (1 - std::exp(-1.0f)), 1e-3f);
  // 400 steps of 0.02 are 8 seconds, or 16 time constants, which leaves a gap far below the
  // tolerance.
  for (int i = 0; i < 400; ++i)
    VirtualCamera::driveMainCamera(0.02f);
  EXPECT_NEAR(main.transform().position().x, 10, 1e-3f);
}

TEST_F(CameraRig, YawSpaceTurnsTheOffsetWithTheTargetHeadingOnly) {
  auto& follow = rig("Follow", 10, {0, 2, -6});
  follow.followSpace = FollowSpace::TargetYaw;
  target.transform().setEulerAngles({30, 90, 0});  // pitched and turned right
  VirtualCamera::driveMainCamera(0.02f);
  Vec3 p = main.transform().position();
  // A heading of 90 degrees turns (0, 2, -6) into (-6, 2, 0). If the pitch of 30 were applied too,
  // the height would no longer be 2.
  EXPECT_NEAR(p.x, -6, 1e-4f);
  EXPECT_NEAR(p.y, 2, 1e-4f);
  EXPECT_NEAR(p.z, 0, 1e-4f);
}

TEST_F(CameraRig, WorldPointsProjectToPixelsFromTheLowerLeft) {
  Screen::setSize(540, 960);
  main.transform().setPosition({0, 0, -10});
  Vec3 ahead = main.worldToScreenPoint({0, 0, 0});
  // A point on the view axis lands at the centre, (540 / 2, 960 / 2), and z carries its distance
  // in front of the camera, 10.
  EXPECT_NEAR(ahead.x, 270, 1e-3f);
  EXPECT_NEAR(ahead.y, 480, 1e-3f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  Vec3 upRight = main.worldToScreenPoint({1, 1, 0});
  EXPECT_GT(upRight.x, 270);
  EXPECT_GT(upRight.y, 480);
  // Half the vertical field of view up reaches the top edge.
  float top = 10.0f * std::tan(30.0f * kDeg2Rad);
  EXPECT_NEAR(main.worldToScreenPoint({0, top, 0}).y, 960, 0.01f);
  EXPECT_LT(main.worldToScreenPoint({0, 0, -20}).z, 0.0f) << "behind the camera";
}

}  // namespace
