/*
 * Ties callbacks to the life of a component or game object and checks when they stop running. A
 * Callback holds one function with its owner, a CallbackList calls several in the order of adding,
 * and a Connection ends one by hand or tells whether it still stands. Destruction takes effect
 * only at the end of a frame or at flushDestroys, so a test has to pass that point before it
 * expects silence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/CallbackList.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

class Receiver : public Component {};

class Callbacks : public ::testing::Test {
 protected:
  // Destroyed at once, as the end of a frame would.
  void destroyNow(GameObject& object) {
    GameObject::destroy(object);
    engine.world().flushDestroys();
  }
  Engine engine;
};

}  // namespace

TEST_F(Callbacks, ABoundCallbackRunsWhileItsOwnerLivesAndNeverAfter) {
  GameObject& object = GameObject::create("Panel");
  Receiver& owner = object.addComponent<Receiver>();
  Callback<bool> action;
  int calls = 0;
  bool last = false;
  EXPECT_FALSE(action);
  action(true);  // unset: nothing

  action = {owner, [&](bool value) {
              ++calls;
              last = value;
            }};
  EXPECT_TRUE(action);
  action(true);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(last);

  GameObject::destroy(object);
  action(false);  // a destroyed owner still answers until the end of the frame
  EXPECT_EQ(calls, 2);
  engine.runFrames(1);
  EXPECT_FALSE(action);
  action(false);
  EXPECT_EQ(calls, 2);
}

TEST_F(Callbacks, OwnersAreComponentsOrObjectsEachWithItsOwnLife) {
  GameObject& object = GameObject::create("Panel");
  Receiver& component = object.addComponent<Receiver>();
  int byComponent = 0;
  int byObject = 0;
  Callback<> boundToComponent{component, [&] { ++byComponent; }};
  Callback<> boundToObject{object, [&] { ++byObject; }};
  // Destroying the component leaves its object alive, so after the flush only boundToComponent
  // falls silent.
  GameObject::destroy(component);
  engine.world().flushDestroys();
  boundToComponent();
  boundToObject();
  EXPECT_EQ(byComponent, 0);
  EXPECT_EQ(byObject, 1);
  destroyNow(object);
  boundToObject();
  EXPECT_EQ(byObject, 1);
}

TEST_F(Callbacks, AssigningNothingForgetsTheCallback) {
  Receiver& owner = GameObject::create("Panel").addComponent<Receiver>();
  Callback<> action{owner, [] { FAIL() << "forgotten callbacks do not run"; }};
  action = {};
  action();
  EXPECT_FALSE(action);
}

TEST_F(Callbacks, TheConnectionEndsEveryCopyAndReportsTheOwnersEnd) {
  GameObject& object = GameObject::create("Panel");
  int calls = 0;
  Callback<> action{object, [&] { ++calls; }};
  Callback<> copy = action;
  Connection connection = action.connection();
  EXPECT_TRUE(connection.connected());
  Connection moved = std::move(connection);
  // Both action and copy depend on what this ends, so calls stays 0. The connection was moved
  // first to show that the moved-to one has control.
  moved.disconnect();
  action();
  copy();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(moved.connected());

  // A fresh callback is needed because the first was ended by hand; here nothing calls disconnect,
  // and the owner's end alone clears connected().
  Callback<> other{object, [] {}};
  Connection watching = other.connection();
  destroyNow(object);
  EXPECT_FALSE(watching.connected());
}

TEST_F(Callbacks, DroppingTheConnectionLeavesTheCallbackInPlace) {
  int calls = 0;
  CallbackList<> list;
  {
    Connection dropped = list.add([&] { ++calls; });
  }
  list.add([&] { ++calls; });  // never stored
  list.invoke();
  EXPECT_EQ(calls, 2);
}

TEST_F(Callbacks, AListSkipsAndDropsCallbacksWhoseOwnerIsGone) {
  GameObject& panel = GameObject::create("Panel");
  std::vector<std::string> heard;
  CallbackList<const std::string&> list;
  list.add(panel, [&](const std::string& s) { heard.push_back("panel " + s); });
  list.add([&](const std::string& s) { heard.push_back("free " + s); });
  list.invoke("a");
  destroyNow(panel);
  // Read before the next invoke, so size() itself must leave out the dead entry.
  EXPECT_EQ(list.size(), 1u);
  list.invoke("b");
  EXPECT_EQ(heard, (std::vector<std::string>{"panel a", "free a", "free b"}));
}

TEST_F(Callbacks, ACallbackEndedDuringACallIsSkippedInThatSameCall) {
  CallbackList<> list;
  std::vector<std::string> order;
  // Declared ahead of the first lambda, which captures it by reference before it is assigned.
  Connection second;
  list.add([&] {
    order.push_back("first");
    second.disconnect();
    list.add([&] { order.push_back("added"); });
  });
  second = list.add([&] { order.push_back("second"); });
  list.invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  // The first callback runs again and adds another one, but only the one added during the previous
  // invoke is called: first, then added.
  list.invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "added"}));
}
