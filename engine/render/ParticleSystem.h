#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Renderer.h"

namespace engine {

// Bursts and streams of camera-facing quads, simulated in world space on the
// scaled clock. Its material's "_MainTex" (and any other texture) scale reaches
// the shader, as effects that fill a mask expect.
class ParticleSystem : public Renderer {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
  };

  float duration = 5.0f;  // seconds of one cycle of emission
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 1.5f;
  float startSpeed = 3.0f;
  float startSize = 0.5f;
  Color startColor = Color::white();
  float emissionRate = 10.0f;  // particles per second while playing
  int burstCount = 0;          // emitted at once whenever play() starts a cycle
  int maxParticles = 500;
  float gravity = 0.0f;      // units per second squared, downwards
  float shapeRadius = 0.0f;  // particles start inside this sphere
  float spread = 1.0f;       // 0: straight up the object's y axis, 1: any direction
  // Speeds, sizes, the shape and gravity scaled by the object's world scale, so that
  // an effect under a scaled parent (a panel on a canvas) keeps its look at every size.
  bool scaleWithHierarchy = false;

  ParticleSystem();

  void play();
  // Ends emission; live particles finish their life unless `clear`.
  void stop(bool clear = false);
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the particles by `seconds` (update() does it with the frame time).
  void simulate(float seconds);

  void serialize(Fields& fields) override;

 protected:
  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float random01();
  float scale() const;
  std::vector<Particle> particles_;
  std::minstd_rand random_{12345};
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
};

}  // namespace engine
