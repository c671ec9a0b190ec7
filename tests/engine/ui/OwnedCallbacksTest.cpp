/*
 * Puts one set of three tests through a table of callback kinds. Each arming function registers a
 * counting callback for an owner and returns two closures, one that makes the event happen and one
 * that cancels the registration. The fixture creates the engine and the owner, arms the kind under
 * test, and the tests then combine firing, cancelling and destroying the owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Owner.h"
#include "engine/runtime/Engine.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

// Every kind of callback the engine takes bound to an owner, side by side: it runs
// while the owner lives, never once the owner is gone, and the handle that the
// registration returned ends it early.

using namespace engine;
using engine::ui::Button;
using engine::ui::Toggle;

namespace {

class Receiver : public Component {};

// One callback handed over: what makes its event happen, and what ends it early.
struct Armed {
  std::function<void()> fire;
  std::function<void()> end;
};

// A std::function needs a callable that can be copied, so the connection is moved into a shared
// pointer and every copy of the closure ends the same registration.
std::function<void()> ender(Connection connection) {
  auto shared = std::make_shared<Connection>(std::move(connection));
  return [shared] { shared->disconnect(); };
}

// The button sits on an object of its own, so it can still be clicked after the owner is
// destroyed, and a count of 0 then comes from the binding and not from a missing button.
Armed clickListener(Engine&, const Owner& owner, int& runs) {
  Button& button = GameObject::create("Button").addComponent<Button>();
  auto end = ender(button.addClickListener(owner, [&runs] { ++runs; }));
  return {[&button] { button.click(); }, end};
}

Armed toggleListener(Engine&, const Owner& owner, int& runs) {
  Toggle& toggle = GameObject::create("Toggle").addComponent<Toggle>();
  auto end = ender(toggle.addValueChangedListener(owner, [&runs](bool) { ++runs; }));
  // Flipping the current state makes every firing a real change of value.
  return {[&toggle] { toggle.setIsOn(!toggle.isOn()); }, end};
}

Armed sceneLoaded(Engine& engine, const Owner& owner, int& runs) {
  World& world = engine.world();
  // The loader accepts any scene name and returns a builder that adds nothing, so the load needs
  // no scene data.
  world.setSceneLoader([](const std::string&) -> World::SceneBuilder { return [](World&) {}; });
  auto end = ender(world.subscribeSceneLoaded(owner, [&runs](Scene&) { ++runs; }));
  return {[&engine] {
            engine.loadScene("Scenes/Next");
            engine.runFrames(1);
          },
          end};
}

Armed mainThreadPost(Engine& engine, const Owner& owner, int& runs) {
  auto end = ender(MainThread::post(owner, [&runs] { ++runs; }));
  return {[&engine] { engine.runFrames(1); }, end};
}

Armed mainThreadPostNextFrame(Engine& engine, const Owner& owner, int& runs) {
  auto end = ender(MainThread::postNextFrame(owner, [&runs] { ++runs; }));
  return {[&engine] { engine.runFrames(2); }, end};
}

Armed tweenCompletion(Engine& engine, const Owner& owner, int& runs) {
  Tween tween =
      Tween::floatFromTo(0, 1, 0.05f, [](float) {}).onComplete(owner, [&runs] { ++runs; });
  // The closure holds a copy of the tween handle, and killing that copy has to stop the running
  // tween itself.
  return {[&engine] { engine.runFrames(10); }, [tween]() mutable { tween.kill(); }};
}

Armed sequenceCallback(Engine& engine, const Owner& owner, int& runs) {
  Tween sequence = Tween::sequence();
  sequence.appendInterval(0.05f).appendCallback(owner, [&runs] { ++runs; });
  // The callback has no handle of its own here: ending it means killing the whole sequence before
  // its interval has passed.
  return {[&engine] { engine.runFrames(10); }, [sequence]() mutable { sequence.kill(); }};
}

Routine countAfterAFrame(int& runs) {
  // A routine runs at once up to its first wait, so without this line the count would rise while
  // arming, before a test could cancel it or destroy the owner.
  co_await nextFrame();
  ++runs;
}

Armed hostedRoutine(Engine& engine, const Owner& owner, int& runs) {
  RoutineHandle routine = Routines::start(countAfterAFrame(runs), owner);
  return {[&engine] { engine.runFrames(2); }, [routine] { Routines::current().stop(routine); }};
}

struct Kind {
  const char* name;
  Armed (*arm)(Engine&, const Owner&, int&);
};

const Kind kKinds[] = {
    {"ClickListener", clickListener},
    {"ToggleListener", toggleListener},
    {"SceneLoaded", sceneLoaded},
    {"MainThreadPost", mainThreadPost},
    {"MainThreadPostNextFrame", mainThreadPostNextFrame},
    {"TweenCompletion", tweenCompletion},
    {"SequenceCallback", sequenceCallback},
    {"HostedRoutine", hostedRoutine},
};

// GoogleTest finds this function by argument lookup and prints the kind's name in its messages in
// place of raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
  *out << kind.name;
}

class OwnedCallbacks : public ::testing::TestWithParam<Kind> {
 protected:
  OwnedCallbacks() {
    // The owner's object survives scene loads, so that only its own end can stop it.
    GameObject& object = GameObject::create("Owner");
    GameObject::dontDestroyOnLoad(object);
    owner = &object.addComponent<Receiver>();
    // Arming comes last because it binds to the owner, which has to exist by then.
    armed = GetParam().arm(engine, *owner, runs);
  }
  // The component alone, at once, as the end of a frame would; its object stays.
  void destroyOwner() {
    GameObject::destroy(*owner);
    // Flushing completes the destruction without running a frame, which would itself fire the
    // kinds that are driven by frames. The owner pointer must not be used after this.
    engine.world().flushDestroys();
  }

  // Declared first, so it is built before the constructor body creates objects and destroyed after
  // the closures that refer to it.
  Engine engine;
  Receiver* owner = nullptr;
  int runs = 0;
  Armed armed;
};

}  // namespace

TEST_P(OwnedCallbacks, RunsWhileItsOwnerLives) {
  armed.fire();
  EXPECT_EQ(runs, 1);
}

TEST_P(OwnedCallbacks, NothingRunsOnceItsOwnerIsDestroyed) {
  destroyOwner();
  armed.fire();
  EXPECT_EQ(runs, 0);
}

TEST_P(OwnedCallbacks, TheReturnedHandleEndsItEarly) {
  armed.end();
  armed.fire();
  EXPECT_EQ(runs, 0);
}

// The kind's name becomes part of the test name, so entries in the table need unique names made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, OwnedCallbacks, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });
