/*
 * Checks a hub that runs callbacks and routines each frame: which module object it attaches to,
 * the order of its callbacks, and what it keeps across a scene load and at quit. Listeners write
 * their names into one file-wide list, and the tests run a set number of frames and compare that
 * list with the calls expected. Reaching the hub is what makes it look for a module, so the scene
 * and the log capture are prepared before the first Instance() call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Routines.h"
#include "game/extras/MonoMgr.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/GameFixture.h"

using engine::GameObject;

namespace {

// Outlives each test because it is not a fixture member, so SetUp() has to empty it.
std::vector<std::string> calls;

struct Listener {
  std::string name;
  void Tick() { calls.push_back(name); }
  void RemoveOther() {
    calls.push_back(name);
    MonoMgr::Instance().RemoveEvent(other, &Listener::Tick);
  }
  Listener* other = nullptr;
};

// Counts the frames that pass after its start and never ends by itself. The counter is held by
// reference and must live until the routine is stopped or destroyed.
engine::Routine countFrames(int& frames) {
  for (;;) {
    co_await engine::nextFrame();
    ++frames;
  }
}

class MonoMgrTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    calls.clear();
    overlay.write("Scenes/Other.json", R"({ "objects": [ { "name": "Ground" } ] })");
  }
  void TearDown() override {
    // The capture points at a member of this fixture, so it is dropped before the fixture goes.
    engine::Log::setCapture(nullptr);
    engine::Log::setMinimumLevel(engine::LogLevel::Info);
    GameFixture::TearDown();
  }
  void captureLog() {
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
    engine::Log::setCapture(&log);
  }
  // Uses up one frame, which counts in the totals of a test that calls it.
  void loadOtherScene() {
    engine->loadScene("Scenes/Other");
    engine->runFrames(1);
    ASSERT_NE(GameObject::find("Ground"), nullptr);
  }

  AssetOverlay overlay;
  std::string log;
};

}  // namespace

TEST_F(MonoMgrTest, UsesAModuleOfTheLoadedScenesWhenThereIsOne) {
  GameObject& hub = GameObject::create("Hub");
  MonoModule& module = hub.addComponent<MonoModule>();
  std::size_t objects = engine->world().objectCount();
  captureLog();
  Listener a{"a"};
  MonoMgr::Instance().AddEvent(&a, &Listener::Tick);
  EXPECT_NE(log.find("存在"), std::string::npos);
  // The message for a missing module contains the one for a found module, so the check above would
  // pass in both cases; this one tells them apart.
  EXPECT_EQ(log.find("不存在"), std::string::npos);
  EXPECT_EQ(engine->world().objectCount(), objects);
  EXPECT_EQ(module.MonoEvent.size(), 1u);
}

TEST_F(MonoMgrTest, MakesAModuleObjectWhenNoneIsLoaded) {
  captureLog();
  MonoMgr::Instance();
  EXPECT_NE(log.find("不存在"), std::string::npos);
  GameObject* made = GameObject::find("MonoModule");
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->getComponent<MonoModule>(), nullptr);
}

TEST_F(MonoMgrTest, CallbacksRunEveryFrameInOrderAddedOnceForEachAdd) {
  Listener a{"a"}, b{"b"};
  MonoMgr& hub = MonoMgr::Instance();
  hub.AddEvent(&a, &Listener::Tick);
  hub.AddEvent(&b, &Listener::Tick);
  hub.AddEvent(&a, &Listener::Tick);
  engine->runFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
  calls.clear();
  // Removes one entry for each call, and the last match first: a, b, a becomes a, b.
  hub.RemoveEvent(&a, &Listener::Tick);
  engine->runFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MonoMgrTest, ACallbackRemovedDuringAPassStillRunsInThatPass) {
  Listener b{"b"};
  Listener a{"a"};
  a.other = &b;
  MonoMgr::Instance().AddEvent(&a, &Listener::RemoveOther);
  MonoMgr::Instance().AddEvent(&b, &Listener::Tick);
  engine->runFrames(2);
  // Frame one gives a, then b, although a has just removed it; frame two gives a alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(MonoMgrTest, TheHubOutlivesSceneLoadsWithItsCallbacksAndRoutines) {
  Listener a{"a"};
  MonoMgr& hub = MonoMgr::Instance();
  hub.AddEvent(&a, &Listener::Tick);
  int kept = 0, byRoutine = 0, byHandle = 0;
  engine::RoutineHandle keptHandle = hub.StartCoroutine(countFrames(kept));
  engine::Routine named = countFrames(byRoutine);
  hub.StartCoroutine(named);
  engine::RoutineHandle handle = hub.StartCoroutine(countFrames(byHandle));
  engine->runFrames(1);

  loadOtherScene();
  calls.clear();
  engine->runFrames(2);
  EXPECT_NE(GameObject::find("MonoModule"), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));
  // One frame before the load, one inside loadOtherScene() and two after it make 4.
  EXPECT_EQ(kept, 4);

  // A routine can be stopped through the routine object it was started from or through the handle;
  // the third one keeps counting.
  hub.StopCoroutine(named);
  hub.StopCoroutine(handle);
  engine->runFrames(1);
  EXPECT_EQ(byRoutine, 4);
  EXPECT_EQ(byHandle, 4);
  EXPECT_EQ(kept, 5);
  hub.StopAllCoroutine();
  engine->runFrames(2);
  EXPECT_EQ(kept, 5);
  EXPECT_FALSE(keptHandle.running());
}

TEST_F(MonoMgrTest, AtQuitTheModuleReleasesTheHubAndGoes) {
  MonoMgr& hub = MonoMgr::Instance();
  engine->runLoop(1);
  EXPECT_EQ(GameObject::find("MonoModule"), nullptr);
  Listener a{"a"};
  // The reference is still usable after quit, but with its module released the hub refuses work by
  // throwing.
  EXPECT_THROW(hub.AddEvent(&a, &Listener::Tick), std::logic_error);
}

TEST_F(MonoMgrTest, AtQuitTheHubIsMadeIfItWasNeverReached) {
  GameObject::create("Hub").addComponent<MonoModule>();
  EXPECT_FALSE(MonoMgr::HasInstance());
  engine->runLoop(1);
  ASSERT_TRUE(MonoMgr::HasInstance());
  EXPECT_EQ(GameObject::find("Hub"), nullptr);
  EXPECT_THROW(MonoMgr::Instance().StopAllCoroutine(), std::logic_error);
}
