#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

// A computer-controlled rival of a Competition run: flies the Bezier curve of its
// own path from the route start to the end object, dashes now and then, and
// records its finishing place among the rivals.
class NPCAI : public engine::Component {
  ENGINE_COMPONENT(NPCAI)
 public:
  int Ranking = 0;  // 0 while racing
  int Index = 1;    // rival number 1 or 2; picks the line the path is drawn on
  engine::Ref<engine::Rigidbody> WeaponRB;
  engine::Ref<engine::Animator> PlayerAnimator;

  void DashAction();
  void CheckRanking();
  static float GetAngle(float angle);
  void OnBeingHit(engine::Vec3 formPos);

  // Read-outs for the race and its tests.
  float speed() const { return _speed; }
  float dashSpeed() const { return addSpeedMax; }
  float currentDash() const { return addSpeed; }
  float dashTimeLeft() const { return addSpeedTime; }
  const std::vector<engine::Vec3>& path() const { return _posList; }
  engine::Vec3 attitude() const { return _vector2XY; }

 protected:
  void start() override;
  void fixedUpdate() override;

 private:
  friend class CheckCollision;  // a speed pick-up dashes a rival like DashAction does

  engine::Vec3 CurveSample(int k) const;
  void Steer(engine::Vec3 target, float dt);

  float addSpeedMax = 50.0f;
  float _speed = 13.0f;
  engine::Vec3 _vector2XY;
  engine::Vec3 _vector2XYTager;
  float addSpeed = 0.0f;
  float _lowerSpeed = 1.0f;
  float addSpeedTime = 0.0f;
  std::vector<engine::Vec3> _posList;
  engine::Vec3 _startPos;
  engine::Vec3 _endPos;
  float _length = 0.0f;
  int _count = 0;
  int _curCount = 0;
  float _addSpeedCD = 10.0f;
  engine::Ref<engine::GameObject> _effect_Upgrades;
  engine::Ref<engine::GameObject> _effect_qiuck_trave;
  engine::Ref<engine::GameObject> _effect_attck;
  engine::Vec3 _beingHitPower;
  bool _ready = false;
};
