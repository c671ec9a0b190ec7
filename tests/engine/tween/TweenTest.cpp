/*
 * Runs tweens through real engine frames and checks the values they write, their completion
 * callbacks and what ends them early. The setters write into locals of the test, so a value that
 * no longer changes shows that its tween has stopped.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"

using namespace engine;

TEST(Tweens, FloatTweenReachesItsEndAndCompletes) {
  Engine engine;
  float value = 0;
  bool completed = false;
  Tween::floatFromTo(0, 10, 0.5f, [&](float v) { value = v; }).onComplete([&] {
    completed = true;
  });
  engine.runFrames(40);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(completed);
}

TEST(Tweens, KilledTweenNeitherFinishesNorCompletes) {
  Engine engine;
  float value = 0;
  bool completed = false;
  Tween t = Tween::floatFromTo(0, 10, 1.0f, [&](float v) { value = v; });
  t.onComplete([&] { completed = true; });
  engine.runFrames(3);
  t.kill();
  // Sampled after the kill, so a kill that jumped to the end value would show up in the check that
  // the value is below 10.
  float atKill = value;
  engine.runFrames(60);
  EXPECT_FLOAT_EQ(value, atKill);
  EXPECT_LT(value, 10);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.isActive());
}

TEST(Tweens, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesGoOn) {
  Engine engine;
  float scaled = 0, unscaled = 0;
  Tween::floatFromTo(0, 1, 0.5f, [&](float v) { scaled = v; });
  Tween::floatFromTo(0, 1, 0.5f, [&](float v) { unscaled = v; }).setUnscaled();
  // The scale changes after both tweens were created, so it has to act on tweens already under
  // way.
  Time::setTimeScale(0);
  engine.runFrames(60);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST(Tweens, SequenceRunsIntervalThenCallbackAndJoinsRunTogether) {
  Engine engine;
  // At 10 frames a second each frame is 0.1 s. Two frames finish the joined pair, and had the
  // second tween been appended, b would still be 0 there. The interval then ends at 0.5 s, the
  // fifth frame, so six frames in all leave one to spare.
  engine.clock().setTargetFrameRate(10);
  std::vector<std::string> order;
  float a = 0, b = 0;
  Tween seq = Tween::sequence();
  seq.append(Tween::floatFromTo(0, 1, 0.2f, [&](float v) { a = v; }));
  seq.join(Tween::floatFromTo(0, 1, 0.2f, [&](float v) { b = v; }));
  seq.appendInterval(0.3f);
  seq.appendCallback([&] { order.push_back("callback"); });
  engine.runFrames(2);  // 0.2 s
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_TRUE(order.empty());
  engine.runFrames(4);
  EXPECT_EQ(order, std::vector<std::string>{"callback"});
}

TEST(Tweens, KillingASequenceSkipsItsPendingCallback) {
  Engine engine;
  bool fired = false;
  Tween seq = Tween::sequence();
  seq.appendInterval(0.5f).appendCallback([&] { fired = true; });
  engine.runFrames(3);
  seq.kill();
  engine.runFrames(60);
  EXPECT_FALSE(fired);
}

TEST(Tweens, LinkedTweenDiesWithItsObject) {
  Engine engine;
  GameObject& o = GameObject::create("mover");
  Tween move = Tween::move(o.transform(), {10, 0, 0}, 1.0f);
  engine.runFrames(2);
  GameObject::destroy(o);
  engine.runFrames(60);  // would touch the destroyed transform if still running
  EXPECT_FALSE(move.isActive());
}
