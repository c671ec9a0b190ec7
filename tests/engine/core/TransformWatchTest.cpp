/*
 * Checks what a watch on a transform is told: a change to the object or to a parent above it is
 * reported once, then nothing more until the pose is read or the watch is rearmed. Counter tallies
 * the calls, so each step compares a running total. Destruction ends the watch by itself.
 */
#include <gtest/gtest.h>

#include "engine/core/TransformWatch.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Counts what it is told, as a cache of poses would note them.
struct Counter : TransformWatch {
  void moved() override { ++moves; }
  void gone() override { ++gones; }
  int moves = 0;
  int gones = 0;
};

class TransformWatches : public ::testing::Test {
 protected:
  Engine engine;
};

}  // namespace

TEST_F(TransformWatches, HearOfEveryChangeAboveOncePerRead) {
  GameObject& a = GameObject::create("a");
  GameObject& b = GameObject::create("b", &a.transform());
  GameObject& c = GameObject::create("c", &b.transform());
  Counter watch, other;
  watch.watch(c.transform());
  other.watch(c.transform());
  EXPECT_EQ(watch.watched(), &c.transform());

  a.transform().setPosition({1, 0, 0});
  b.transform().setLocalEulerAngles({0, 90, 0});  // stale already: no second word
  EXPECT_EQ(watch.moves, 1);
  EXPECT_EQ(other.moves, 1);
  c.transform().rotation();  // the pose computed, by anyone
  b.transform().setLocalScale({2, 2, 2});
  EXPECT_EQ(watch.moves, 2);
  // Reading a's matrix leaves c's pose stale, so the next move of a adds nothing and the count
  // stays at 2.
  a.transform().localToWorldMatrix();  // a read above reads nothing of c
  a.transform().setPosition({2, 0, 0});
  EXPECT_EQ(watch.moves, 2);

  GameObject& d = GameObject::create("d");
  c.transform().rotation();
  c.transform().setParent(&d.transform(), false);
  EXPECT_EQ(watch.moves, 3);

  other.unwatch();
  // The new parent left c stale and nobody has read it since; without rearm() the move of d would
  // go unheard.
  watch.rearm();
  d.transform().setPosition({0, 1, 0});
  EXPECT_EQ(watch.moves, 4);
  EXPECT_EQ(other.moves, 3);
  EXPECT_EQ(other.watched(), nullptr);
}

TEST_F(TransformWatches, EndWhenTheObjectIsDestroyed) {
  GameObject& parent = GameObject::create("parent");
  GameObject& child = GameObject::create("child", &parent.transform());
  Counter watch;
  watch.watch(child.transform());
  Ref<GameObject> ref(child);
  GameObject::destroy(parent);
  // Destroying the parent takes the child along; the frame lets that finish before the checks.
  engine.runFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(watch.gones, 1);
  EXPECT_EQ(watch.watched(), nullptr);
  watch.unwatch();  // ended already: nothing to do
  EXPECT_EQ(watch.gones, 1);
}
