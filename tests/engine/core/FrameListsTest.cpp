#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/support/Probe.h"

using namespace engine;
using enginetest::Probe;

namespace {

std::vector<std::string> calls;

struct AwakeOnly : Component {
  void awake() override { calls.push_back("awake"); }
};
struct StepsOnly : Component {
  void fixedUpdate() override { calls.push_back("step"); }
};
// Inherits its base's per-step hook and adds an update.
struct StepsAndUpdates : StepsOnly {
  void update() override { calls.push_back("update"); }
};
struct Late : Component {
  ENGINE_COMPONENT(Late)
 protected:
  void lateUpdate() override { calls.push_back("late"); }
};

class FrameLists : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    Probe::journal().clear();
    engine.clock().setTargetFrameRate(50);  // one physics step per frame
  }
  Engine engine;
};

}  // namespace

TEST_F(FrameLists, AComponentIsListedForTheHooksItsTypeOverrides) {
  static_assert(overriddenHooks<AwakeOnly>() == 0);
  static_assert(overriddenHooks<StepsOnly>() == hooks::kFixedUpdate);
  static_assert(overriddenHooks<StepsAndUpdates>() == (hooks::kFixedUpdate | hooks::kUpdate));
  static_assert(overriddenHooks<Late>() == hooks::kLateUpdate);
  static_assert(overriddenHooks<Probe>() == hooks::kAll);

  GameObject& o = GameObject::create("o");
  EXPECT_EQ(o.addComponent<AwakeOnly>().hooks(), 0);
  engine.registry().add<Late>();
  auto made = engine.registry().create("Late");
  EXPECT_EQ(made->hooks(), hooks::kLateUpdate);
  // Made outside the typed paths, a component keeps every hook.
  EXPECT_EQ(o.addComponent(std::make_unique<StepsOnly>()).hooks(), hooks::kAll);
}

TEST_F(FrameLists, EachHookRunsInTheOrderTheComponentsWereAdded) {
  GameObject& o = GameObject::create("o");
  o.addComponent<StepsAndUpdates>();
  o.addComponent<Late>();
  o.addComponent<StepsOnly>();
  o.addComponent<AwakeOnly>();
  calls.clear();
  engine.runFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"step", "step", "update", "late"}));
}

TEST_F(FrameLists, HooksAddedDuringAFrameWaitForTheirStart) {
  struct Spawner : Component {
    void update() override {
      if (!spawned)
        gameObject().addComponent<Probe>();
      spawned = true;
    }
    bool spawned = false;
  };
  GameObject::create("o").addComponent<Spawner>();
  engine.runFrames(1);
  EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"probe:awake", "probe:enable"}));
  Probe::journal().clear();
  engine.runFrames(1);
  EXPECT_EQ(Probe::journal(),
            (std::vector<std::string>{"probe:start", "probe:step", "probe:update", "probe:late"}));
}

TEST_F(FrameLists, DestroyedComponentsLeaveEveryList) {
  GameObject& o = GameObject::create("o");
  Probe& first = o.addComponent<Probe>();
  first.label = "first";
  Probe& second = o.addComponent<Probe>();
  second.label = "second";
  engine.runFrames(1);
  GameObject::destroy(first);
  engine.runFrames(1);
  Probe::journal().clear();
  engine.runFrames(1);
  EXPECT_EQ(Probe::journal(),
            (std::vector<std::string>{"second:step", "second:update", "second:late"}));
}

// Steps while awake; in its step it may wake others of its kind or fall asleep.
struct Sleeper : Component {
  void fixedUpdate() override {
    calls.push_back(name);
    for (Sleeper* other : wakes)
      other->wake();
    if (sleepsAfterStep)
      sleep();
  }
  void update() override { calls.push_back(name + ":update"); }
  void sleep() { setHooksIdle(hooks::kFixedUpdate, true); }
  void wake() { setHooksIdle(hooks::kFixedUpdate, false); }
  std::string name;
  std::vector<Sleeper*> wakes;
  bool sleepsAfterStep = false;
};

TEST_F(FrameLists, AnIdleComponentSkipsThatHookAndWakesInItsOwnPlace) {
  GameObject& o = GameObject::create("o");
  Sleeper* s[4];
  for (int i = 0; i < 4; ++i) {
    s[i] = &o.addComponent<Sleeper>();
    s[i]->name = std::string(1, static_cast<char>('a' + i));
  }
  s[1]->sleep();
  s[3]->sleep();
  engine.runFrames(1);
  // Idle in its steps only: the updates go on.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"a", "c", "a:update", "b:update", "c:update", "d:update"}));
  EXPECT_EQ(s[1]->idleHooks(), hooks::kFixedUpdate);
  auto stepsOfNextFrame = [&] {
    calls.clear();
    engine.runFrames(1);
    std::erase_if(calls, [](const std::string& call) { return call.size() > 1; });
    return calls;
  };

  // Woken in this step ahead of the loop's place: called in this very step.
  s[0]->wakes = {s[3]};
  EXPECT_EQ(stepsOfNextFrame(), (std::vector<std::string>{"a", "c", "d"}));
  // Woken behind it: its place has passed, so from the next step, in its place.
  s[0]->wakes.clear();
  s[2]->wakes = {s[1]};
  EXPECT_EQ(stepsOfNextFrame(), (std::vector<std::string>{"a", "c", "d"}));
  s[2]->wakes.clear();
  EXPECT_EQ(stepsOfNextFrame(), (std::vector<std::string>{"a", "b", "c", "d"}));

  // Falling asleep in its own step, then woken while asleep and swept: still in its place.
  s[1]->sleepsAfterStep = true;
  EXPECT_EQ(stepsOfNextFrame(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(stepsOfNextFrame(), (std::vector<std::string>{"a", "c", "d"}));
  s[1]->sleepsAfterStep = false;
  s[1]->wake();
  EXPECT_EQ(stepsOfNextFrame(), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Asleep and awake again before the loop runs: nothing changes.
  s[2]->sleep();
  s[2]->wake();
  EXPECT_EQ(stepsOfNextFrame(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

// Records its updates; in its update it may switch others on or off.
struct Recorder : Component {
  void update() override {
    calls.push_back(name);
    if (during)
      during();
  }
  std::string name;
  std::function<void()> during;
};

class ActivityLists : public FrameLists {
 protected:
  Recorder& recorder(GameObject& o, std::string name) {
    Recorder& r = o.addComponent<Recorder>();
    r.name = std::move(name);
    return r;
  }
  std::vector<std::string> updatesOfNextFrame() {
    calls.clear();
    engine.runFrames(1);
    return calls;
  }
  using Calls = std::vector<std::string>;
};

TEST_F(ActivityLists, AnInactiveOrDisabledComponentLeavesTheListsAndRejoinsInItsPlace) {
  GameObject& root = GameObject::create("root");
  GameObject& mid = GameObject::create("mid", &root.transform());
  GameObject& leaf = GameObject::create("leaf", &mid.transform());
  // Added out of hierarchy order: the calls follow the order of adding.
  Recorder& c = recorder(leaf, "c");
  Recorder& a = recorder(root, "a");
  Recorder& b = recorder(mid, "b");
  EXPECT_EQ(a.listedHooks(), 0);  // not before it has started
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"c", "a", "b"}));
  EXPECT_EQ(a.listedHooks(), hooks::kUpdate);

  mid.setActive(false);  // and its child with it
  EXPECT_EQ(b.listedHooks(), 0);
  EXPECT_EQ(c.listedHooks(), 0);
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a"}));
  leaf.setActive(false);
  mid.setActive(true);
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "b"}));
  leaf.setActive(true);
  a.setEnabled(false);
  EXPECT_EQ(a.listedHooks(), 0);
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"c", "b"}));
  a.setEnabled(true);
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"c", "a", "b"}));

  // Inside a build the enable hooks wait, but the lists follow at once.
  engine.world().beginBuild();
  root.setActive(false);
  EXPECT_EQ(a.listedHooks(), 0);
  EXPECT_EQ(c.listedHooks(), 0);
  engine.world().endBuild();
  EXPECT_EQ(updatesOfNextFrame(), Calls{});
  root.setActive(true);
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"c", "a", "b"}));
}

TEST_F(ActivityLists, SwitchedDuringTheLoopOneIsCalledThereOnlyWhenItsPlaceIsAhead) {
  GameObject* o[4];
  Recorder* r[4];
  for (int i = 0; i < 4; ++i) {
    std::string name(1, static_cast<char>('a' + i));
    o[i] = &GameObject::create(name);
    r[i] = &recorder(*o[i], name);
  }
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "b", "c", "d"}));
  o[2]->setActive(false);
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "b", "d"}));

  // Back on ahead of the loop's place: called in this very loop.
  r[1]->during = [&] { o[2]->setActive(true); };
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "b", "c", "d"}));
  r[1]->during = nullptr;
  // Back on behind it: from the next frame, in its place, and no one twice.
  o[2]->setActive(false);
  engine.runFrames(1);
  r[3]->during = [&] { o[2]->setActive(true); };
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "b", "d"}));
  r[3]->during = nullptr;
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "b", "c", "d"}));
  // Off and on again before its place: called.
  r[0]->during = [&] {
    o[1]->setActive(false);
    o[1]->setActive(true);
  };
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "b", "c", "d"}));
  // Disabled or destroyed ahead: not called.
  r[0]->during = [&] {
    r[1]->setEnabled(false);
    GameObject::destroy(*o[2]);
  };
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "d"}));
  r[0]->during = nullptr;
  r[1]->setEnabled(true);
  EXPECT_EQ(updatesOfNextFrame(), (Calls{"a", "b", "d"}));
}

TEST_F(FrameLists, GetComponentAnswersFollowTheComponents) {
  GameObject& o = GameObject::create("o");
  EXPECT_EQ(o.getComponent<StepsOnly>(), nullptr);  // remembered as none...
  auto& derived = o.addComponent<StepsAndUpdates>();
  EXPECT_EQ(o.getComponent<StepsOnly>(), &derived);  // ...until one is added
  auto& plain = o.addComponent<StepsOnly>();
  EXPECT_EQ(o.getComponent<StepsOnly>(), &derived);  // the first one wins
  EXPECT_EQ(o.getComponent<StepsAndUpdates>(), &derived);
  GameObject::destroy(derived);
  EXPECT_EQ(o.getComponent<StepsOnly>(), &plain);  // one being destroyed no longer counts
  EXPECT_EQ(o.getComponent<StepsAndUpdates>(), nullptr);
  engine.runFrames(1);
  EXPECT_EQ(o.getComponent<StepsOnly>(), &plain);
  GameObject::destroy(o);
  EXPECT_EQ(o.getComponent<StepsOnly>(), nullptr);
}

TEST_F(FrameLists, WorldPoseFollowsEveryChangeAbove) {
  GameObject& a = GameObject::create("a");
  GameObject& b = GameObject::create("b", &a.transform());
  GameObject& c = GameObject::create("c", &b.transform());
  c.transform().setLocalPosition({0, 0, 1});
  EXPECT_EQ(c.transform().position(), (Vec3{0, 0, 1}));
  unsigned long long read = c.transform().version();

  // Two changes above with no read between, then one below: all of them count.
  a.transform().setLocalScale({2, 2, 2});
  a.transform().setLocalEulerAngles({0, 90, 0});
  b.transform().setLocalPosition({1, 0, 0});
  EXPECT_NE(c.transform().version(), read);
  Vec3 p = c.transform().position();
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);
  EXPECT_NEAR(p.z, -2.0f, 1e-4f);
  EXPECT_EQ(c.transform().lossyScale(), (Vec3{2, 2, 2}));
  EXPECT_NEAR(c.transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(c.transform().version(), c.transform().version());  // reading changes nothing

  GameObject& d = GameObject::create("d");
  d.transform().setPosition({0, 5, 0});
  read = c.transform().version();
  b.transform().setParent(&d.transform(), false);
  EXPECT_NE(c.transform().version(), read);
  EXPECT_EQ(c.transform().lossyScale(), (Vec3{1, 1, 1}));
  EXPECT_NEAR(Vec3::distance(c.transform().position(), {1, 5, 1}), 0.0f, 1e-5f);
  EXPECT_NEAR(c.transform().inverseTransformPoint({1, 5, 1}).length(), 0.0f, 1e-5f);
}

TEST_F(FrameLists, DestroyingAChildThenItsParentInOneFrameEndsEachOnce) {
  GameObject& parent = GameObject::create("parent");
  parent.addComponent<Probe>().label = "parent";
  GameObject& child = GameObject::create("child", &parent.transform());
  child.addComponent<Probe>().label = "child";
  GameObject::destroy(child);
  GameObject::destroy(parent);
  Probe::journal().clear();
  engine.runFrames(1);
  EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"child:disable", "child:destroy",
                                                        "parent:disable", "parent:destroy"}));
  EXPECT_EQ(engine.world().objectCount(), 0u);
}
