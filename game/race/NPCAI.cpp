/*
 * Drives one rival along its own randomly bent copy of the main route. start scales the speeds,
 * builds the control points and sets _ready last, so fixedUpdate does nothing for a rival whose
 * setup threw. Once the run has started, each step runs the dash timers, walks the body along
 * samples of the curve and lets Steer turn it; reaching the last sample ends in CheckRanking.
 */
#include "game/race/NPCAI.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/MathUtil.h"
#include "game/data/ConfigManger.h"
#include "game/data/GameMode.h"
#include "game/data/StatBonuses.h"
#include "game/flow/SenceManger.h"
#include "game/race/BezierCurve.h"

using engine::Vec3;

namespace {

constexpr float kDashSeconds = 0.5f;
constexpr float kPitchLimit = 15.0f;

}  // namespace

void NPCAI::start() {
  SenceManger& flow = SenceManger::Instance();
  const float factor =
      StatBonuses::LevelFactor(ConfigManger::Instance().GetCurMapLv(GameMode::Competition));
  _speed *= factor;
  addSpeedMax *= factor;

  WeaponRB = gameObject().getComponent<engine::Rigidbody>();
  PlayerAnimator = gameObject().getComponentInChildren<engine::Animator>(true);
  if (!WeaponRB || !PlayerAnimator || !flow.MainLine) {
    // Without its body, model or route the rival cannot race: it stays where it is.
    throw std::runtime_error("rival " + std::to_string(Index) +
                             " lacks its rigid body, animator or route");
  }
  engine::Transform& animated = PlayerAnimator->transform();
  auto effect = [&](const char* path) {
    engine::Transform* t = animated.find(path);
    return engine::Ref<engine::GameObject>(t ? &t->gameObject() : nullptr);
  };
  _effect_Upgrades = effect("All/effect_Upgrades");
  _effect_qiuck_trave = effect("All/effect_qiuck_trave");
  _effect_attck = effect("All/effect_attck");

  const engine::LineRenderer& line = *flow.MainLine;
  int n = line.positionCount();
  _curCount = 1;
  _count = n;
  _startPos = line.getPosition(0);
  _endPos = flow.EndPos->transform().position();
  _length = _endPos.z - _startPos.z;
  _posList = {_startPos};
  // Start and end stay exact and only the points between are shifted, by up to 10 in x and 5 in y,
  // so a rival gets a curve of its own that still ends at EndPos.
  for (int i = 1; i <= n - 2; ++i) {
    Vec3 p = line.getPosition(i);
    float dx = engine::Random::range(-10.0f, 10.0f);
    float dy = engine::Random::range(-5.0f, 5.0f);
    _posList.push_back({p.x + dx, p.y + dy, p.z});
  }
  _posList.push_back(_endPos);

  if (engine::Transform* lineObject =
          flow.SenceRoot->transform().find("Line_" + std::to_string(Index))) {
    if (auto* drawn = lineObject->gameObject().getComponent<engine::LineRenderer>())
      drawn->setPositions(_posList);
  }
  transform().lookAt(_posList.size() > 1 ? _posList[1] : _endPos);
  _vector2XYTager = {0.0f, transform().localEulerAngles().y, 0.0f};
  _vector2XY = _vector2XYTager;
  _ready = true;
}

// t reaches 1 at k = _count, where the result is _endPos. Each call reduces the whole list, n(n -
// 1)/2 interpolations: 1,225 for 50 points.
Vec3 NPCAI::CurveSample(int k) const {
  return Tarvel::BezierCurve::Bezier(static_cast<float>(k) / static_cast<float>(_count), _posList);
}

void NPCAI::fixedUpdate() {
  if (!_ready || !SenceManger::Instance().Start)
    return;
  const float dt = engine::Time::deltaTime();
  Vec3 target = CurveSample(_curCount);
  Vec3 pos = transform().position();
  addSpeedTime -= dt;
  _addSpeedCD -= dt;
  // Past its time the boost fades by a share of what is left; capping the share at 1 keeps a long
  // step from driving it below zero.
  if (addSpeed > 0.0f && addSpeedTime <= 0.0f) {
    addSpeed += (0.0f - addSpeed) * std::min(1.0f, std::max(0.0f, dt * _lowerSpeed));
  }
  // The cooldown runs from the start of a dash; a boost from a pick-up also holds the next one
  // back until its time is up.
  if (_addSpeedCD <= 0.0f && addSpeedTime <= 0.0f) {
    _addSpeedCD = engine::Random::range(5.0f, 10.0f);
    addSpeedTime = kDashSeconds;
    addSpeed = addSpeedMax;
  }
  float step = (_speed + addSpeed) * dt;
  float d = Vec3::distance(pos, target);
  // One step may pass several samples. With step 3 and gaps of 1 and 1.5 ahead, 2 and then 0.5
  // units remain, and the body is moved once, to 0.5 beyond the second sample.
  while (d <= step) {
    if (_curCount == _count) {
      CheckRanking();
      return;
    }
    ++_curCount;
    step -= d;
    pos = target;
    target = CurveSample(_curCount);
    d = Vec3::distance(pos, target);
  }
  Vec3 dir = d > 0.00001f ? (target - pos) / d : Vec3{};
  WeaponRB->movePosition(pos + dir * step);
  Steer(target, dt);
}

void NPCAI::Steer(Vec3 target, float dt) {
  // Set only to read off the angles; the eased ones replace it at the end.
  transform().lookAt(target);
  Vec3 e = transform().localEulerAngles();
  float pitch = std::clamp(GetAngle(e.x), -kPitchLimit, kPitchLimit);
  float yaw = GetAngle(e.y);
  _vector2XYTager = {pitch, yaw, 0.0f};
  if (std::fabs(_vector2XY.x - pitch) > 0.1f) {
    _vector2XY.x += (pitch - _vector2XY.x) * std::min(1.0f, dt);
  } else {
    _vector2XY.x = pitch;
  }
  // The yaw turns the shorter way: the start yaw comes in [0, 360) and the targets
  // in [-180, 180], and a heading across +-180 would otherwise sweep the long way.
  float turn = GetAngle(yaw - _vector2XY.y);
  // From 170 to -170 the turn is 20, not -340; a step of 0.02 s takes the heading to 170.8.
  if (std::fabs(turn) > 0.5f) {
    _vector2XY.y = GetAngle(_vector2XY.y + turn * std::min(1.0f, 2.0f * dt));
  } else {
    _vector2XY.y = yaw;
  }
  turn = GetAngle(yaw - _vector2XY.y);
  PlayerAnimator->setBool("Left", -turn > 5.0f);
  PlayerAnimator->setBool("Right", turn > 5.0f);
  transform().setLocalEulerAngles({_vector2XY.x, _vector2XY.y, 0.0f});
}

void NPCAI::DashAction() {
  addSpeed = addSpeedMax;
  addSpeedTime = kDashSeconds;
}

void NPCAI::CheckRanking() {
  int ahead = 0;
  for (const auto& rival : SenceManger::Instance().NPCAIList) {
    if (rival && rival->Ranking > 0)
      ++ahead;
  }
  // With two rivals already ranked this one becomes third; the player's own finish is not looked
  // at here.
  Ranking = 1 + ahead;
  gameObject().setActive(false);
}

float NPCAI::GetAngle(float angle) {
  return engine::wrapAngle(angle);
}

void NPCAI::OnBeingHit(Vec3 formPos) {
  // Normalised before y is dropped, so a height difference weakens the push: an offset of (3, 4,
  // 0) gives 600 along x, and a hit from straight above gives none.
  Vec3 u = (transform().position() - formPos).normalized();
  _beingHitPower = {1000.0f * u.x, 0.0f, 1000.0f * u.z};
}
