/*
 * Checks the named object pools and the effect component that puts itself back into one. A pool is
 * a queue with a template: put stores and deactivates an object, get returns the oldest one or
 * copies the template when the queue is empty. The effect tests run at ten frames per second, so a
 * one-second animation lasts about ten frames before the effect puts itself away. Pools hold on to
 * objects without keeping them alive, so the tests also cover replaced pools and objects destroyed
 * while stored.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/extras/BufferPoolMgr.h"
#include "game/extras/EffectMgr1.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/GameFixture.h"

using engine::GameObject;
using engine::Transform;

namespace {

class BufferPoolTest : public GameFixture {
 protected:
  BufferPoolMgr& pools() { return BufferPoolMgr::Instance(); }
  GameObject& make(const std::string& name, Transform* parent = nullptr) {
    return GameObject::create(name, parent);
  }
};

}  // namespace

TEST_F(BufferPoolTest, ObjectsComeBackFirstInFirstOutAndInactiveUntilAskedActive) {
  GameObject& prefab = make("Spark");
  // The last argument asks for a parent object of the pool's own, which takes the template's name.
  pools().Init("sparks", prefab, nullptr, true);
  GameObject& a = make("a");
  GameObject& b = make("b");
  pools().PutToPools("sparks", a);
  pools().PutToPools("sparks", b);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.transform().parent(), nullptr);  // a put leaves the parent alone

  GameObject& first = pools().GetToPools("sparks", false);
  EXPECT_EQ(&first, &a);
  // The flag can only switch an object on: with false it comes back as the put left it, inactive.
  EXPECT_FALSE(first.activeSelf());
  ASSERT_NE(first.transform().parent(), nullptr);
  EXPECT_EQ(first.transform().parent()->gameObject().name(), "Spark");  // the pool's own parent
  GameObject& second = pools().GetToPools("sparks", true);
  EXPECT_EQ(&second, &b);
  EXPECT_TRUE(second.activeSelf());
}

TEST_F(BufferPoolTest, AnEmptyPoolCopiesItsTemplateUnderTheRightParent) {
  GameObject& holder = make("Holder");
  GameObject& prefab = make("Spark");
  prefab.transform().setPosition({3, 0, 0});

  pools().Init("own parent", prefab, &holder.transform(), true);
  GameObject& underOwn = pools().GetToPools("own parent", false);
  EXPECT_NE(&underOwn, &prefab);
  EXPECT_TRUE(underOwn.activeSelf());  // as active as the template
  ASSERT_NE(underOwn.transform().parent(), nullptr);
  // The copy sits two levels below the holder, with the pool's own parent in between.
  EXPECT_EQ(underOwn.transform().parent()->parent(), &holder.transform());
  EXPECT_NEAR(underOwn.transform().position().x, 3.0f, 1e-5f);

  pools().Init("target", prefab, &holder.transform(), false);
  // Without a parent of its own, the pool places copies straight under the given transform.
  EXPECT_EQ(pools().GetToPools("target", true).transform().parent(), &holder.transform());

  prefab.setActive(false);
  pools().Init("root", prefab, nullptr, false);
  GameObject& atRoot = pools().GetToPools("root", false);
  EXPECT_EQ(atRoot.transform().parent(), nullptr);
  // The flag is false here as well, yet this copy is inactive because its template is.
  EXPECT_FALSE(atRoot.activeSelf());
}

TEST_F(BufferPoolTest, PuttingOneObjectTwiceHandsItOutTwice) {
  pools().Init("p", make("T"), nullptr, false);
  GameObject& a = make("a");
  pools().PutToPools("p", a);
  // Puts are not checked for duplicates, so two callers can end up holding the same object. The
  // third get finds the queue empty and makes a copy.
  pools().PutToPools("p", a);
  EXPECT_EQ(&pools().GetToPools("p", true), &a);
  EXPECT_EQ(&pools().GetToPools("p", true), &a);
  EXPECT_NE(&pools().GetToPools("p", true), &a);
}

TEST_F(BufferPoolTest, APutUnderANewNameMakesThatObjectThePoolsTemplate) {
  GameObject& stray = make("Stray");
  // A put to an unknown name creates the pool but does not store the object, which is why it stays
  // active and the next get returns a copy.
  pools().PutToPools("new", stray);
  EXPECT_TRUE(stray.activeSelf());
  EXPECT_EQ(stray.transform().parent(), nullptr);
  GameObject& copy = pools().GetToPools("new", true);
  EXPECT_NE(&copy, &stray);
  EXPECT_EQ(copy.name(), "Stray");
  EXPECT_EQ(copy.transform().parent()->gameObject().name(), "Stray");
}

TEST_F(BufferPoolTest, InitReplacesAPoolAndClearForgetsThemAllLeavingTheObjects) {
  GameObject& prefab = make("T");
  pools().Init("p", prefab, nullptr, false);
  GameObject& stored = make("stored");
  pools().PutToPools("p", stored);
  pools().Init("p", prefab, nullptr, false);
  // The second Init started with an empty queue, so the stored object is out of the pool's reach
  // though it still exists.
  EXPECT_NE(&pools().GetToPools("p", true), &stored);

  pools().ClearPool();
  // Unlike a put, a get for an unknown name does not create the pool; it throws.
  EXPECT_THROW(pools().GetToPools("p", true), std::out_of_range);
  // The lookup by name passes over inactive objects, so the object has to be switched on to be
  // found.
  EXPECT_EQ(GameObject::find("stored"), nullptr);  // still there, inactive
  stored.setActive(true);
  EXPECT_EQ(GameObject::find("stored"), &stored);
}

TEST_F(BufferPoolTest, StoredObjectsDestroyedMeanwhileArePassedOver) {
  pools().Init("p", make("T"), nullptr, false);
  GameObject& gone = make("gone");
  GameObject& kept = make("kept");
  pools().PutToPools("p", gone);
  pools().PutToPools("p", kept);
  GameObject::destroy(gone);
  engine->runFrames(1);
  // The destroyed object was first in line; the get drops it and goes on to the next instead of
  // returning a dead reference.
  EXPECT_EQ(&pools().GetToPools("p", true), &kept);
}

namespace {

// An effect template: a one-second animation with EffectMgr1 beside it.
class EffectTest : public BufferPoolTest {
 protected:
  void SetUp() override {
    BufferPoolTest::SetUp();
    overlay.write("Prefabs/Effect/Hit.json", R"({
      "name": "Hit",
      "components": [
        { "type": "Animator", "controller": "Animators/Effect" },
        { "type": "EffectMgr1", "offsetPos": [1, 2] } ] })");
    // Ten frames per second make a frame 0.1 s long, which the frame counts in the tests below
    // depend on.
    engine->clock().setTargetFrameRate(10);
  }
  AssetOverlay overlay;
};

}  // namespace

TEST_F(EffectTest, AnEffectReturnsItselfToItsPoolOnceItsAnimationPlayedThrough) {
  GameObject& prefab = engine::Resources::instantiate("Prefabs/Effect/Hit");
  // Copies take over the inactive state, so the effect does not start before Init switches it on.
  prefab.setActive(false);
  pools().Init("hits", prefab, nullptr, true);
  GameObject& hit = pools().GetToPools("hits", false);
  auto* effect = hit.getComponent<EffectMgr1>();
  ASSERT_NE(effect, nullptr);
  int frames = 0;
  effect->updateHandler = [&frames] { ++frames; };

  effect->Init({10, 20}, "hits");
  EXPECT_TRUE(hit.activeSelf());
  // The prefab's offset is added to the given position: 10 + 1 = 11, and 20 + 2 = 22 below.
  EXPECT_NEAR(hit.transform().position().x, 11.0f, 1e-5f);
  EXPECT_NEAR(hit.transform().position().y, 22.0f, 1e-5f);
  engine->runFrames(9);  // 0.9 s of a 1 s animation
  EXPECT_TRUE(hit.activeSelf());
  ASSERT_TRUE(engine->runUntil([&] { return !hit.activeSelf(); }, 5));
  EXPECT_GE(frames, 10);
  // The tolerance allows for one frame of 0.1 beyond the end.
  EXPECT_NEAR(hit.getComponent<engine::Animator>()->currentStateInfo().normalizedTime, 1.0f, 0.11f);

  // It is back in the pool, and keeps its pool name for the next use.
  EXPECT_EQ(&pools().GetToPools("hits", false), &hit);
  effect->Init({0, 0});
  engine->runFrames(5);
  // Half a second in. Had the finished animation kept its old time, the effect would have gone
  // back to the pool at once.
  EXPECT_TRUE(hit.activeSelf());  // the animation starts again with each activation
  ASSERT_TRUE(engine->runUntil([&] { return !hit.activeSelf(); }, 10));
}

TEST_F(EffectTest, WithoutAPoolTheEffectMakesOneAndIsStoredAFrameLater) {
  GameObject& hit = engine::Resources::instantiate("Prefabs/Effect/Hit");
  auto* effect = hit.getComponent<EffectMgr1>();
  // No pool of this name was set up, so the effect's first put has to create it.
  effect->Init({0, 0}, "fresh");
  engine->runUntil(
      [&] {
        return hit.getComponent<engine::Animator>()->currentStateInfo().normalizedTime >= 1.0f;
      },
      20);
  // The first frame past the end makes the pool with the effect as its template...
  engine->runFrames(1);
  EXPECT_TRUE(hit.activeSelf());
  // ...the next one stores it there.
  engine->runFrames(1);
  EXPECT_FALSE(hit.activeSelf());
  // The effect itself comes back, not a copy, because the second put found the pool in place and
  // stored it.
  EXPECT_EQ(&pools().GetToPools("fresh", false), &hit);
}

TEST_F(EffectTest, AnEffectWithNoPoolNameOnlyCallsItsHandler) {
  GameObject& hit = engine::Resources::instantiate("Prefabs/Effect/Hit");
  int frames = 0;
  auto* effect = hit.getComponent<EffectMgr1>();
  effect->updateHandler = [&frames] { ++frames; };
  effect->Init({0, 0});
  // Three seconds, three times the animation's length, so the end is well past and the effect
  // still stays active.
  engine->runFrames(30);
  EXPECT_TRUE(hit.activeSelf());
  EXPECT_EQ(frames, 30);
}
