/*
 * Drives the cloud helpers frame by frame with chosen frame lengths, so elapsed time is exact.
 * BoundBox is checked through the vectors it writes into a material, roution through the angle of
 * its object. GameControl is tested with simulated clicks: a double click must swap the two
 * cameras and the cloud material together, and the tests walk along the edges of its 0.5 s
 * interval.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Material.h"
#include "game/effects/BoundBox.h"
#include "game/effects/GameControl.h"
#include "game/effects/VolumeCloud.h"
#include "game/effects/roution.h"
#include "tests/game/support/GameFixture.h"

namespace {

class CloudAids : public GameFixture {
 protected:
  void TearDown() override {
    // Time scale is global, and two tests stop time.
    engine::Time::setTimeScale(1.0f);
    GameFixture::TearDown();
  }
  // A frame of `seconds`, the primary button pressed in it when `click`.
  void Frame(double seconds, bool click = false) {
    // Press and release enclose a single frame, so one call with click set is one click.
    if (click)
      engine::Input::pressButton(0);
    engine->frame(seconds);
    if (click)
      engine::Input::releaseButton(0);
  }
};

TEST_F(CloudAids, BoundBoxWritesTheAxisAlignedBoxOfItsObject) {
  auto material = std::make_shared<engine::Material>("VolumeCloud");
  engine::GameObject& object = engine::GameObject::create("Clouds");
  // The box is the position plus and minus half the scale: x is 0 ± 100 and y is 100 ± 25, giving
  // 75 to 125.
  object.transform().setPosition({0, 100, 0});
  object.transform().setLocalScale({200, 50, 200});
  object.transform().setEulerAngles({0, 35, 10});  // ignored
  object.addComponent<BoundBox>().CloudMat = material;
  engine::GameObject::create("Bare").addComponent<BoundBox>();  // no material: nothing to do
  engine->runFrames(1);
  // The fallback of nines cannot pass for a result, so a vector that was never written fails the
  // checks.
  engine::Vec4 min = material->getVector("_BoundBoxMin", {9, 9, 9, 9});
  engine::Vec4 max = material->getVector("_BoundBoxMax", {9, 9, 9, 9});
  EXPECT_FLOAT_EQ(min.x, -100);
  EXPECT_FLOAT_EQ(min.y, 75);
  EXPECT_FLOAT_EQ(min.z, -100);
  EXPECT_FLOAT_EQ(min.w, 0);
  EXPECT_FLOAT_EQ(max.x, 100);
  EXPECT_FLOAT_EQ(max.y, 125);
  EXPECT_FLOAT_EQ(max.z, 100);
  EXPECT_FLOAT_EQ(max.w, 0);
}

class DoubleClick : public CloudAids {
 protected:
  void SetUp() override {
    CloudAids::SetUp();
    bake = std::make_shared<engine::Material>("VolumeCloud");
    other = std::make_shared<engine::Material>("VolumeCloud");
    clouds.Set.CloudMaterial = bake;
    clouds.create();
    engine::GameObject& object = engine::GameObject::create("Control");
    control = &object.addComponent<GameControl>();
    control->Camera_Bake = engine::GameObject::create("Camera_Bake");
    control->Camera_No3DTex = engine::GameObject::create("Camera_No3DTex");
    control->Camera_No3DTex->setActive(false);
    control->CloudMat_Bake = bake;
    control->CloudMat_No3DTex = other;
    // One frame without a click, so the control is running before a test sends its first one.
    Frame(0.1);
  }
  // Reads a flag, not a counter: after two switches it is 0 again.
  int switches() const { return control->usesBakeVariant() ? 0 : 1; }

  VolumeCloud clouds;
  std::shared_ptr<engine::Material> bake, other;
  GameControl* control = nullptr;
};

TEST_F(DoubleClick, TwoClicksWithinTheIntervalSwitchOnce) {
  Frame(0.1, true);
  Frame(0.1);
  Frame(0.1);
  Frame(0.1, true);  // 0.3 s later
  EXPECT_EQ(switches(), 1);
  EXPECT_EQ(clouds.Set.CloudMaterial, other);
  EXPECT_FALSE(control->Camera_Bake->activeSelf());
  EXPECT_TRUE(control->Camera_No3DTex->activeSelf());
  // The click that finished the last double click must not open a new one, so it takes two more to
  // switch back.
  Frame(0.1, true);
  Frame(0.1, true);
  EXPECT_EQ(clouds.Set.CloudMaterial, bake) << "the next double click switches back";
  EXPECT_TRUE(control->Camera_Bake->activeSelf());
}

TEST_F(DoubleClick, ASlowSecondClickStartsANewDoubleClick) {
  Frame(0.1, true);
  for (int i = 0; i < 6; ++i)
    Frame(0.1);      // times out in the first frame past 0.5 s
  Frame(0.1, true);  // 0.7 s: a first click again
  EXPECT_EQ(switches(), 0);
  // Shows that the late click was kept as a first click: one more within the interval is enough.
  Frame(0.1, true);
  EXPECT_EQ(switches(), 1);
}

TEST_F(DoubleClick, AClickInTheFrameOfTheTimeoutIsNotCounted) {
  Frame(0.1, true);
  for (int i = 0; i < 5; ++i)
    Frame(0.1);      // 0.5 s: still waiting
  Frame(0.1, true);  // 0.6 s: the timeout, and this click is lost
  // If the click in the timeout frame had counted, this one would complete a pair and switch
  // already.
  Frame(0.1, true);  // a first click
  EXPECT_EQ(switches(), 0);
  Frame(0.1, true);
  EXPECT_EQ(switches(), 1);
}

TEST_F(DoubleClick, StoppedTimeNeverTimesOutAndNoFeatureMeansNoSwitch) {
  Frame(0.1, true);
  engine::Time::setTimeScale(0.0f);
  for (int i = 0; i < 50; ++i)
    Frame(0.1);
  // Fifty frames of 0.1 s would be far past the interval in real time, but the wait uses scaled
  // time, which stood still.
  Frame(0.1, true);
  EXPECT_EQ(switches(), 1);

  // GameControl reaches the cloud through this static pointer; with null it must leave its own
  // state alone too.
  VolumeCloud::Oneself = nullptr;
  Frame(0.1, true);
  Frame(0.1, true);
  EXPECT_EQ(switches(), 1) << "without a cloud feature the flag stays";
}

TEST_F(CloudAids, RoutionTurnsTenDegreesPerSecondOfScaledTime) {
  engine::GameObject& object = engine::GameObject::create("Turning");
  object.addComponent<roution>();
  engine->frame(1.0 / 30);  // starts (and turns a first third of a degree)
  // Measured after the first frame, so the turn made while starting does not count.
  float before = object.transform().localEulerAngles().y;
  engine->frame(1.0 / 30);
  EXPECT_NEAR(object.transform().localEulerAngles().y - before, 1.0f / 3.0f, 1e-3f);
  for (int i = 0; i < 29; ++i)
    engine->frame(1.0 / 30);
  // One frame above plus these 29 make 30 frames, a full second, hence 10 degrees.
  EXPECT_NEAR(object.transform().localEulerAngles().y - before, 10.0f, 1e-2f);
  engine::Time::setTimeScale(0.0f);
  float stopped = object.transform().localEulerAngles().y;
  engine->frame(1.0 / 30);
  EXPECT_FLOAT_EQ(object.transform().localEulerAngles().y, stopped);
}

}  // namespace
