/*
 * Runs two developer aids inside the engine: LearnQuillet, which draws a circle of gizmo lines,
 * and TestQQ, which writes a screenshot when P is pressed. The circle is judged by the debug line
 * count of the null graphics device and by the gizmo state left afterwards. The screenshots are
 * judged by their files, whose names follow a pinned wall clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderModule.h"
#include "game/devaids/LearnQuillet.h"
#include "game/devaids/TestQQ.h"
#include "game/foundation/DebugScreenshot.h"
#include "tests/game/support/GameFixture.h"

namespace {

class DevAids : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine::GameObject& camera = engine::GameObject::create("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
  }
  // Gizmo visibility and the clock override are global, so they are put back here or they would
  // carry over into later tests.
  void TearDown() override {
    engine::Gizmos::setEnabled(false);
    engine::WallClock::overrideNow(std::nullopt);
    GameFixture::TearDown();
  }
  int LinesDrawn() {
    // The cast is valid only while the fixture runs on the null device.
    return static_cast<engine::NullGraphicsDevice&>(
               engine->module<engine::RenderModule>()->device())
        .stats()
        .debugLines;
  }
};

TEST_F(DevAids, TheCircleGizmoHas63LinesAndRestoresTheGizmoState) {
  engine::GameObject& object = engine::GameObject::create("Circle");
  auto& circle = object.addComponent<LearnQuillet>();
  engine->runFrames(1);
  EXPECT_EQ(LinesDrawn(), 0) << "drawn only while gizmos are shown";
  engine::Gizmos::setEnabled(true);
  // White is set beforehand, so a colour left behind by the circle would show in the channels
  // checked below.
  engine::Gizmos::setColor(engine::Color::white());
  engine->runFrames(1);
  EXPECT_EQ(LinesDrawn(), 63);
  EXPECT_EQ(engine::Gizmos::color().g, 1.0f);
  EXPECT_EQ(engine::Gizmos::color().r, 1.0f) << "the colour before is back";
  EXPECT_EQ(engine::Gizmos::matrix().m, engine::Mat4::identity().m);

  circle.m_Theta = 0.0f;
  engine->runFrames(1);
  EXPECT_FLOAT_EQ(circle.m_Theta, LearnQuillet::kMinTheta) << "raised, so the loop ends";
  // A finer angle step needs more lines, so the count leaps from 63 to over 60000 at the smallest
  // step allowed.
  EXPECT_GT(LinesDrawn(), 60000);
}

TEST_F(DevAids, PressingPTwiceASecondApartWritesTwoScreenshots1000Apart) {
  engine::GameObject::create("Capture").addComponent<TestQQ>();
  engine->runFrames(1);
  const std::int64_t now = 1767225600000;  // some instant; the names follow it
  engine::WallClock::overrideNow(now);
  // Taken while the clock stands at the same instant as the frame that saves the file, so the name
  // can be used to find it.
  std::string first = DebugScreenshot::Name();
  engine::Input::pressKey(engine::Key::P);
  engine->runFrames(1);
  // Released so that the next press is a new one and not a key still held.
  engine::Input::releaseKey(engine::Key::P);
  engine::WallClock::overrideNow(now + 1000);
  std::string second = DebugScreenshot::Name();
  engine::Input::pressKey(engine::Key::P);
  engine->runFrames(1);
  engine::Input::releaseKey(engine::Key::P);

  const std::string suffix = "Screenshot.png";
  ASSERT_EQ(first.substr(first.size() - suffix.size()), suffix);
  long long a = std::stoll(first.substr(0, first.size() - suffix.size()));
  long long b = std::stoll(second.substr(0, second.size() - suffix.size()));
  // The digits before the suffix are read as numbers; one second on the pinned clock is 1000 of
  // its units.
  EXPECT_EQ(b - a, 1000);
  EXPECT_TRUE(std::filesystem::is_regular_file(engine::Paths::persistentData() / first));
  EXPECT_TRUE(std::filesystem::is_regular_file(engine::Paths::persistentData() / second));
}

}  // namespace
