/*
 * Records which hooks run, and in what order, as objects are created, switched and destroyed, and
 * checks timing, lookup and reparenting along the way. Probe components write their hooks into a
 * static journal; a test changes the scene, runs frames on the fixture's engine, then compares
 * what take() returns. Awake and enable come as soon as an active object gets the component, while
 * start and the per-frame hooks wait for the next frame.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "tests/engine/support/Probe.h"

using namespace engine;
using enginetest::Probe;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::journal().clear();
    engine.clock().setTargetFrameRate(50);  // one physics step per frame
  }
  // Copies the journal and empties it, so each expectation sees only the hooks since the last
  // call.
  std::vector<std::string> take() {
    auto j = Probe::journal();
    Probe::journal().clear();
    return j;
  }
  Engine engine;
};

}  // namespace

TEST_F(Lifecycle, HooksRunInEngineOrder) {
  GameObject& o = GameObject::create("a");
  o.addComponent<Probe>();
  EXPECT_EQ(take(), (std::vector<std::string>{"probe:awake", "probe:enable"}));
  engine.runFrames(1);
  EXPECT_EQ(take(),
            (std::vector<std::string>{"probe:start", "probe:step", "probe:update", "probe:late"}));
  // Both switches run their hooks at once, while the destroy leaves no entry until the next frame
  // is run.
  o.setActive(false);
  o.setActive(true);
  GameObject::destroy(o);
  EXPECT_EQ(take(), (std::vector<std::string>{"probe:disable", "probe:enable"}));
  engine.runFrames(1);
  // Once destroy is asked for, no further per-frame hooks run.
  EXPECT_EQ(take(), (std::vector<std::string>{"probe:disable", "probe:destroy"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForAwakeUntilActivated) {
  GameObject& o = GameObject::create("a");
  o.setActive(false);
  o.addComponent<Probe>();
  engine.runFrames(1);
  EXPECT_TRUE(take().empty());
  o.setActive(true);
  engine.runFrames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"probe:awake", "probe:enable", "probe:start",
                                              "probe:step", "probe:update", "probe:late"}));
}

TEST_F(Lifecycle, DestroyWaitsForEndOfFrameAndRefsThenReadEmpty) {
  GameObject& parent = GameObject::create("parent");
  GameObject& child = GameObject::create("child", &parent.transform());
  Probe& probe = child.addComponent<Probe>();
  Ref<GameObject> parentRef(parent);
  Ref<Transform> childTransform(child.transform());
  Ref<Probe> probeRef(probe);
  GameObject::destroy(parent);
  EXPECT_TRUE(parentRef);
  EXPECT_EQ(parent.transform().childCount(), 1);  // still answers until the frame ends
  // Lookup by name skips the object as soon as destroy is asked for, although references and the
  // hierarchy still reach it.
  EXPECT_EQ(GameObject::find("parent"), nullptr);
  engine.runFrames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childTransform);
  EXPECT_FALSE(probeRef);
  EXPECT_THROW(probeRef->label, MissingReference);
}

TEST_F(Lifecycle, DestroyingEveryChildInOneLoopVisitsAll) {
  GameObject& root = GameObject::create("root");
  for (int i = 0; i < 5; ++i)
    GameObject::create("item", &root.transform());
  // Works only because destroy leaves childCount() unchanged until the frame ends. If children
  // left at once, the indexes would shift under i: 0, 1 and 2 would remove three of the five, and
  // the loop would stop at a count of two.
  for (int i = 0; i < root.transform().childCount(); ++i) {
    GameObject::destroy(root.transform().child(i)->gameObject());
  }
  engine.runFrames(1);
  EXPECT_EQ(root.transform().childCount(), 0);
}

TEST_F(Lifecycle, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
  GameObject::create("a").addComponent<Probe>();
  // Uses up start, so that the three frames below show only the repeating hooks.
  engine.runFrames(1);
  take();
  Time::setTimeScale(0);
  engine.runFrames(3);
  EXPECT_EQ(take(), (std::vector<std::string>{"probe:update", "probe:late", "probe:update",
                                              "probe:late", "probe:update", "probe:late"}));
  EXPECT_EQ(Time::clock().deltaTime(), 0.0f);
  EXPECT_GT(Time::clock().unscaledDeltaTime(), 0.0f);
}

TEST_F(Lifecycle, PhysicsStepsFollowTheAccumulator) {
  engine.clock().setTargetFrameRate(30);
  int steps = 0;
  // 30 frames of 1/30 s make one second: 50 steps of 0.02 s, give or take the remainder.
  GameObject::create("a").addComponent<Probe>();
  take();
  // Three frames hold 0.1 s, which is five steps, so thirty frames give about fifty; rounding can
  // move the last step past the end.
  engine.runFrames(30);
  for (const auto& entry : take())
    steps += entry == "probe:step";
  EXPECT_NEAR(steps, 50, 1);
}

TEST_F(Lifecycle, FailingHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void update() override { throw std::runtime_error("boom"); }
  };
  std::string log;
  Log::setCapture(&log);
  GameObject::create("bad").addComponent<Thrower>();
  // Added after the thrower, so its update comes later in the same frame and shows that the loop
  // went on.
  GameObject::create("good").addComponent<Probe>();
  engine.runFrames(1);
  // The logger was given a pointer to the local string, so the capture must end before the string
  // does.
  Log::setCapture(nullptr);
  EXPECT_NE(log.find("boom"), std::string::npos);
  EXPECT_NE(std::find(Probe::journal().begin(), Probe::journal().end(), "probe:update"),
            Probe::journal().end());
}

TEST_F(Lifecycle, ReparentKeepsWorldPoseOrLocalValues) {
  GameObject& a = GameObject::create("a");
  a.transform().setPosition({10, 0, 0});
  a.transform().setLocalEulerAngles({0, 90, 0});
  GameObject& b = GameObject::create("b");
  b.transform().setPosition({10, 0, 5});
  // With true the world pose stays: b sits 5 from a along world z, which under a's yaw of 90 is
  // local x -5.
  b.transform().setParent(&a.transform(), true);
  EXPECT_NEAR(b.transform().position().z, 5.0f, 1e-4f);
  EXPECT_NEAR(b.transform().localPosition().x, -5.0f, 1e-4f);  // yaw 90: local x points to world -z
  GameObject& c = GameObject::create("c");
  c.transform().setLocalPosition({0, 0, 1});
  // With false the local values stay: local z points to world x here, so 10 + 1 gives 11.
  c.transform().setParent(&a.transform(), false);
  EXPECT_NEAR(c.transform().position().x, 11.0f, 1e-4f);
  EXPECT_EQ(a.transform().find("c"), &c.transform());
  EXPECT_EQ(&a.transform().findRequired("c"), &c.transform());
  EXPECT_THROW(a.transform().findRequired("c/missing"), std::runtime_error);
  EXPECT_EQ(c.transform().siblingIndex(), 1);
}

TEST_F(Lifecycle, FindSkipsInactiveObjects) {
  GameObject& a = GameObject::create("target");
  EXPECT_EQ(GameObject::find("target"), &a);
  a.setActive(false);
  EXPECT_EQ(GameObject::find("target"), nullptr);
}

TEST_F(Lifecycle, EndOfTheMainLoopTellsActiveComponentsTheApplicationQuits) {
  GameObject& active = GameObject::create("a");
  active.addComponent<Probe>();
  GameObject& inactive = GameObject::create("b");
  inactive.setActive(false);
  inactive.addComponent<Probe>();
  engine.runFrames(1);
  take();
  // The inactive probe never woke; if it were told too, the journal would hold a second quit
  // entry.
  engine.runLoop(1);
  EXPECT_EQ(take(),
            (std::vector<std::string>{"probe:step", "probe:update", "probe:late", "probe:quit"}));
}
