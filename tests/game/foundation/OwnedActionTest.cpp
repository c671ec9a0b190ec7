/*
 * Checks that OwnedAction ties a callback to the life of a component. Set stores the owner with
 * the callback, and the action tests false and does nothing when called if it is unset, cleared or
 * its owner has been destroyed. Callers can therefore invoke it without checking first.
 */
#include "game/foundation/OwnedAction.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/game/support/GameFixture.h"

namespace {

class Owner : public engine::Component {};

class OwnedActionTest : public GameFixture {};

TEST_F(OwnedActionTest, CallsWhileItsOwnerLivesAndNeverAfter) {
  auto& object = engine::World::current().createObject("Panel");
  auto& owner = object.addComponent<Owner>();
  OwnedAction<bool> action;
  int calls = 0;
  bool last = false;
  EXPECT_FALSE(action);
  action(true);  // unset: nothing

  action.Set(owner, [&](bool value) {
    ++calls;
    last = value;
  });
  EXPECT_TRUE(action);
  action(true);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(last);

  engine::GameObject::destroy(object);
  // The owner is gone once this frame has run. Nobody cleared the action, so its turning false
  // comes from the owner alone.
  engine->runFrames(1);
  EXPECT_FALSE(action);
  action(false);
  EXPECT_EQ(calls, 1);
}

TEST_F(OwnedActionTest, ClearForgetsTheCallback) {
  auto& owner = engine::World::current().createObject("Panel").addComponent<Owner>();
  OwnedAction<> action;
  int calls = 0;
  action.Set(owner, [&] { ++calls; });
  // The owner is still alive here, so the silence that follows is due to Clear.
  action.Clear();
  action();
  EXPECT_FALSE(action);
  EXPECT_EQ(calls, 0);
}

}  // namespace
