/*
 * Moves particles through their life on the CPU. update feeds the frame time to simulate, which
 * ages and moves the live particles, drops the expired ones and then, while playing, turns the
 * emission rate and the cycle's bursts into calls to emit. onEnable and onDisable put the system
 * on and off the live list that the renderer walks.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"

namespace engine {

ParticleSystem::ParticleSystem() {
  setSharedMaterial(std::make_shared<Material>("Particle"));
}

float ParticleSystem::random01() {
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

void ParticleSystem::play() {
  if (playing_)
    return;
  playing_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  emit(burstCount);
}

void ParticleSystem::stop(bool clear) {
  playing_ = false;
  if (clear)
    particles_.clear();
}

float ParticleSystem::scale() const {
  return scaleWithHierarchy ? std::abs(transform().lossyScale().y) : 1.0f;
}

void ParticleSystem::emit(int count) {
  Vec3 origin = transform().position();
  Vec3 up = transform().up();
  float s = scale();
  // Particles over the limit are dropped, not owed: simulate has already taken them off the debt.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    Vec3 random = Vec3{random01() * 2 - 1, random01() * 2 - 1, random01() * 2 - 1}.normalized();
    Vec3 dir = Vec3::lerp(up, random, spread).normalized();
    // At spread 0.5 a random direction opposite to up cancels it out, which leaves no direction to
    // use.
    if (dir.sqrLength() == 0.0f)
      dir = up;
    Particle p;
    p.position = origin + random * (shapeRadius * s * random01());
    p.velocity = dir * (startSpeed * s);
    p.lifetime = std::max(0.01f, startLifetime);
    p.size = startSize * s;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float seconds) {
  float fall = gravity * scale() * seconds;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity.y -= fall;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_)
    return;
  // The fraction of a particle is carried over. At 10 per second and steps of 0.016 s the debt
  // grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
  emitDebt_ += emissionRate * seconds;
  int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  emit(due);
  cycleTime_ += seconds;
  if (cycleTime_ >= duration) {
    if (loop) {
      // The overshoot starts the next cycle: 5.1 s into a 5 s cycle becomes 0.1 s. A step longer
      // than several cycles still gives one burst.
      cycleTime_ = std::fmod(cycleTime_, std::max(0.001f, duration));
      emit(burstCount);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::serialize(Fields& fields) {
  fields.field("duration", duration);
  fields.field("loop", loop);
  fields.field("playOnAwake", playOnAwake);
  fields.field("startLifetime", startLifetime);
  fields.field("startSpeed", startSpeed);
  fields.field("startSize", startSize);
  fields.field("startColor", startColor);
  fields.field("emissionRate", emissionRate);
  fields.field("burstCount", burstCount);
  fields.field("maxParticles", maxParticles);
  fields.field("gravity", gravity);
  fields.field("shapeRadius", shapeRadius);
  fields.field("spread", spread);
  fields.field("scaleWithHierarchy", scaleWithHierarchy);
  serializeMaterial(fields);
}

void ParticleSystem::start() {
  if (playOnAwake)
    play();
}

void ParticleSystem::update() {
  simulate(Time::deltaTime());
}

void ParticleSystem::onEnable() {
  LiveList<ParticleSystem>::add(this);
}

void ParticleSystem::onDisable() {
  LiveList<ParticleSystem>::remove(this);
}

}  // namespace engine
