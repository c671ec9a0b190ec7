/*
 * Drives a particle component by hand through play, simulate, emit and stop, and checks the
 * counts, sizes and velocities that result. Both tests turn playOnAwake off, so that particles
 * come from the test's own calls and the expected numbers follow from rate, lifetime, cap and
 * parent scale.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/setup/EngineSetup.h"

namespace {

using namespace engine;

TEST(ParticleSystem, BurstsStreamsLifetimesAndStop) {
  auto engine = createEngine({});
  auto& fx = GameObject::create("Fx").addComponent<ParticleSystem>();
  fx.playOnAwake = false;
  fx.burstCount = 20;
  fx.emissionRate = 10;
  fx.startLifetime = 1.0f;
  fx.maxParticles = 25;
  fx.loop = false;
  fx.duration = 2.0f;
  engine->runFrames(1);
  EXPECT_EQ(fx.particleCount(), 0) << "waits for play()";

  fx.play();
  EXPECT_EQ(fx.particleCount(), 20);
  fx.simulate(0.5f);  // five more, capped at the maximum
  EXPECT_EQ(fx.particleCount(), 25);
  fx.simulate(0.6f);  // the burst has lived its second
  // At 1.1 s the 20 burst particles are past their 1 s lifetime, and a rate of 10 can have
  // streamed at most 11.
  EXPECT_LE(fx.particleCount(), 11);
  fx.simulate(1.0f);  // the cycle of two seconds ends without a loop
  EXPECT_FALSE(fx.isPlaying());
  // The step is longer than the lifetime, so even a particle born at the very end of the cycle is
  // gone.
  fx.simulate(1.1f);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.isAlive());

  fx.play();
  fx.stop(true);
  EXPECT_EQ(fx.particleCount(), 0);
  fx.material().setTextureScale("_MainTex", {1, -1.3f});
  EXPECT_FLOAT_EQ(fx.material().getTextureScale("_MainTex").y, -1.3f);
}

}  // namespace

namespace {

TEST(ParticleSystem, UnderAScaledParentItCanKeepItsLook) {
  auto engine = engine::createEngine({});
  auto& parent = engine::GameObject::create("Canvas");
  parent.transform().setLocalScale({0.5f, 0.5f, 0.5f});
  auto& object = engine::GameObject::create("Fx", &parent.transform());
  auto& fx = object.addComponent<engine::ParticleSystem>();
  fx.playOnAwake = false;
  fx.spread = 0.0f;
  fx.startSpeed = 4.0f;
  fx.startSize = 2.0f;
  fx.gravity = 0.0f;
  fx.emit(1);
  EXPECT_FLOAT_EQ(fx.particles()[0].size, 2.0f) << "world units by default";
  fx.scaleWithHierarchy = true;
  // The flag acts on particles emitted after it is set: size 2 × 0.5 = 1, speed 4 × 0.5 = 2.
  fx.emit(1);
  EXPECT_FLOAT_EQ(fx.particles()[1].size, 1.0f);
  EXPECT_FLOAT_EQ(fx.particles()[1].velocity.y, 2.0f);
}

}  // namespace
