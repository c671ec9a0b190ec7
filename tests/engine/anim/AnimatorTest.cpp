#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Paths.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/support/TempAssets.h"

using namespace engine;

namespace {

// A small controller: an idle loop, a lean that follows a bool, a death from any
// state, and a one-pass "show" that returns to idle.
const char* kController = R"({
  "parameters": { "Left": false, "Dead": false },
  "defaultState": "idle",
  "target": "All",
  "blendTime": 0.2,
  "states": [
    { "name": "idle", "length": 2.0, "loop": true },
    { "name": "left", "length": 1.0, "loop": true,
      "keys": [ { "time": 0, "rotation": [0, 0, 20] } ] },
    { "name": "dead", "length": 1.0 },
    { "name": "show", "length": 1.0 }
  ],
  "transitions": [
    { "from": "any", "to": "dead", "conditions": { "Dead": true } },
    { "from": "dead", "to": "idle", "conditions": { "Dead": false } },
    { "from": "idle", "to": "left", "conditions": { "Left": true } },
    { "from": "left", "to": "idle", "conditions": { "Left": false } },
    { "from": "show", "to": "idle", "exitTime": 1.0 }
  ]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() { assets.write("Animators/Test.json", kController); }

  Animator& hero(AnimatorUpdateMode mode = AnimatorUpdateMode::Normal) {
    GameObject& root = GameObject::create("hero_01");
    GameObject::create("All", &root.transform());
    auto& animator = root.addComponent<Animator>();
    animator.setController("Animators/Test");
    animator.setUpdateMode(mode);
    return animator;
  }
  // Frames of a quarter second of real time.
  void play(int frames) {
    for (int i = 0; i < frames; ++i)
      engine.frame(0.25);
  }

  enginetest::TempAssets assets;
  Engine engine;
};

}  // namespace

TEST_F(AnimatorTest, UpdateModeDecidesWhetherTimeScaleZeroStopsIt) {
  struct Case {
    AnimatorUpdateMode mode;
    float timeScale;
    float expected;  // normalised time of the 2-second idle after one real second
  } cases[] = {
      {AnimatorUpdateMode::Normal, 1.0f, 0.5f},
      {AnimatorUpdateMode::Normal, 0.0f, 0.0f},
      {AnimatorUpdateMode::UnscaledTime, 0.0f, 0.5f},
      {AnimatorUpdateMode::Normal, 0.5f, 0.25f},
  };
  for (const Case& c : cases) {
    Animator& a = hero(c.mode);
    Time::setTimeScale(c.timeScale);
    play(4);
    EXPECT_NEAR(a.currentStateInfo().normalizedTime, c.expected, 1e-4f)
        << "mode " << static_cast<int>(c.mode) << " scale " << c.timeScale;
    EXPECT_TRUE(a.currentStateInfo().isName("idle"));
    GameObject::destroy(a.gameObject());
  }
}

TEST_F(AnimatorTest, BoolsDriveTransitionsAndTheLeanPose) {
  Animator& a = hero();
  Transform& all = *a.transform().find("All");
  a.setBool("Left", true);
  EXPECT_TRUE(a.getBool("Left"));
  play(1);
  EXPECT_EQ(a.currentStateInfo().name, "left");
  play(2);  // past the blend
  EXPECT_NEAR(all.localEulerAngles().z, 20.0f, 0.01f);

  // Death from any state; a held condition does not restart it.
  a.setBool("Dead", true);
  play(1);
  EXPECT_EQ(a.currentStateInfo().name, "dead");
  play(2);  // counted from the frame it was entered in
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 0.5f, 1e-4f);

  a.setBool("Dead", false);
  a.setBool("Left", false);
  play(1);
  EXPECT_EQ(a.currentStateInfo().name, "idle");
  play(2);
  EXPECT_NEAR(all.localRotation().w, 1.0f, 1e-5f);  // back to the rest pose

  // Unknown names change nothing and read as false.
  a.setBool("Jump", true);
  EXPECT_FALSE(a.getBool("Jump"));
}

TEST_F(AnimatorTest, PlayStartsAStateFromItsBeginning) {
  Animator& a = hero();
  play(3);
  a.play("show", 0, 0.0f);
  EXPECT_EQ(a.currentStateInfo().name, "show");
  EXPECT_EQ(a.currentStateInfo().normalizedTime, 0.0f);
  play(2);
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 0.5f, 1e-4f);
  a.play("show");  // again from 0 while it runs
  EXPECT_EQ(a.currentStateInfo().normalizedTime, 0.0f);
  play(4);  // one full pass, then back to idle
  EXPECT_EQ(a.currentStateInfo().name, "idle");

  a.play("nothing");
  EXPECT_EQ(a.currentStateInfo().name, "idle");

  // Re-activated, it starts again from the default state at time 0.
  a.play("show");
  play(1);
  a.gameObject().setActive(false);
  a.gameObject().setActive(true);
  EXPECT_EQ(a.currentStateInfo().name, "idle");
  EXPECT_EQ(a.currentStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ShippedControllersLoad) {
  Paths::setAssets({});  // the game's own asset folder
  auto hero = AnimatorController::load("Animators/Hero");
  for (const char* parameter : {"Left", "Right", "Dead", "Quick"}) {
    bool found = false;
    for (const auto& [name, value] : hero->parameters())
      found = found || name == parameter;
    EXPECT_TRUE(found) << parameter;
  }
  for (const char* state : {"idle", "left", "right", "quick", "dead", "show"})
    EXPECT_GE(hero->stateIndex(state), 0) << state;
  EXPECT_EQ(hero->target(), "All");
  EXPECT_NO_THROW(AnimatorController::load("Animators/Effect"));
}

TEST_F(AnimatorTest, BrokenDescriptionsNameTheProblem) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({ "states": [] })", "no states"},
      {R"({ "states": [ { "name": "a", "length": 0 } ] })", "positive length"},
      {R"({ "states": [ { "name": "a" } ], "transitions": [ { "to": "b" } ] })", "does not exist"},
      {R"({ "states": [ { "name": "a" } ], "defaultState": "b" })", "no default state"},
  };
  for (const Case& c : cases) {
    try {
      AnimatorController::parse(Json::parse(c.text), "Animators/Broken");
      ADD_FAILURE() << c.text;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(hero().setController("Animators/Missing"), std::exception);
}
