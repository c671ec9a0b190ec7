/*
 * Flies the player's sword through one run and keeps its resources, display and outcome. The
 * physics step moves the sword along the rail or under the stick, while the frame tick drains
 * spirit power, counts time, draws in stones and tests for hazards. Both work on run state shared
 * through SenceManger, and both skip their run logic while `_dead` is set or the flow's Start is
 * false. Pick-ups and dashes feed back into the spirit power and speed that the next ticks read. A
 * death freezes time and waits for a revive, and every way of ending the run goes through
 * OnSettlement.
 */
#include "game/race/BattlePanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/AssetFields.h"
#include "engine/render/QualitySettings.h"
#include "engine/tasks/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTween.h"
#include "game/data/ConfigManger.h"
#include "game/data/GameMode.h"
#include "game/data/StatBonuses.h"
#include "game/flow/RailHeading.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/DebugScreenshot.h"
#include "game/foundation/TextFormat.h"
#include "game/foundation/UIManager.h"
#include "game/menus/KeyPress.h"
#include "game/menus/PausePanel.h"
#include "game/menus/ResurrectionPanel.h"
#include "game/race/Empty4Raycast.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/JoyStick.h"
#include "game/race/NPCAI.h"
#include "game/race/StoneItem.h"
#include "game/race/TaskItem.h"

using engine::Vec3;
namespace ui = engine::ui;

namespace {

constexpr float kSkillCooldown = 4.0f;
// Distance below the sword, in units, at which free flight starts to force the nose up.
constexpr float kGroundProbe = 10.0f;
constexpr float kProbeBack = 0.05f;
constexpr float kHeightCap = 2500.0f;
// Sideways distance of lanes 1 and 3 from the rail point. It is larger than kHazardReach, and the
// hazard tests compare the lane number as well.
constexpr float kLaneOffset = 6.0f;
constexpr float kHazardReach = 3.0f;
constexpr double kDeathWaitMs = 2000.0;

void PlaySound(const std::string& name) {
  AudioManager::Current().PlayAudio(name, false, 1.0f);
}

void PlayCollectSound() {
  PlaySound("Collect_" + std::to_string(engine::Random::range(1, 4)));
}

// Does nothing when the rider has no animator, so flight and death run the same without one.
void SetAnimatorBool(const char* name, bool value) {
  if (engine::Animator* animator = SenceManger::Instance().PlayerAnimator.get())
    animator->setBool(name, value);
}

// The off-on pair starts an effect over even when it is still showing from the pick-up or dash
// before.
void Restart(const engine::Ref<engine::GameObject>& effect) {
  if (engine::GameObject* object = effect.get()) {
    object->setActive(false);
    object->setActive(true);
  }
}

// Reads the leading digits and stops at the first other character. Text without a leading number
// leaves 0, so an empty label counts up from 0.
int ParseShownCount(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// Members such as `_linliTimeMax`, `_additionLingli` and `_adsorptionRange` are not listed, so
// they start from their defaults in the header and change only through ApplyStatBonuses.
void BattlePanel::serialize(engine::Fields& fields) {
  fields.field("addSpeedMax", addSpeedMax);
  fields.field("_addSpeedTimeMax", _addSpeedTimeMax);
  fields.field("_speed", _speed);
  fields.field("JoyStickSpeedX", JoyStickSpeedX);
  fields.field("JoyStickSpeedY", JoyStickSpeedY);
  fields.field("UpAndDownMaxAngle", UpAndDownMaxAngle);
  fields.field("ScaleUpAndDownSpeed", ScaleUpAndDownSpeed);
  fields.field("LeftOrRightThreshold", LeftOrRightThreshold);
  fields.field("ScaleDecelerationStart", ScaleDecelerationStart);
  // The map's cloud material by its path: the cloud feature draws with the same one.
  engine::AssetFields::material(fields, "mMaterial", mMaterial);
  fields.field("E4Decelerate", E4Decelerate);
  fields.field("RankingRoot", RankingRoot);
  fields.field("TaskRoot", TaskRoot);
  fields.field("TaskKeyboard", TaskKeyboard);
  fields.field("JoyStickObj", JoyStickObj);
  fields.field("SpiritualPower", SpiritualPower);
  fields.field("TxtTime", TxtTime);
  fields.field("TxtLingshi", TxtLingshi);
  fields.field("LineLayerMask", LineLayerMask);
}

// ---------------------------------------------------------------- set-up and controls

void BattlePanel::start() {
  SenceManger& flow = SenceManger::Instance();
  // Needed before ApplyStatBonuses, which passes it on; Credit reads it again for the stone
  // factor.
  _curModeLv = ConfigManger::Instance().GetCurMapLv(flow.Mode);
  flow.WeaponRB->setVelocity({0, 0, 0});
  E4Decelerate->OnPointerDownHandle = [this](ui::PointerEventData& e) { OnE4DecelerateDown(e); };
  E4Decelerate->OnPointerUpHandle = [this](ui::PointerEventData& e) { OnE4DecelerateUp(e); };
  // Must come before the fill below: the bonuses can change `_linliTimeMax`, and the run has to
  // begin with a full bar.
  ApplyStatBonuses();
  _linliTime = _linliTimeMax;
  TxtLingshi->setText(std::to_string(static_cast<int>(std::floor(_linshi))));
  flow.StartGame();
  // Lets the scene start a dash without the button. With `isBG` true the dash also refills spirit
  // power.
  flow.DashAction = {*this, [this](bool isBG) { DashAction(isBG); }};
  flow.MoveEndPos = {*this, [this] { OnMoveEndPos(); }};
  ShowGroupsOfMode(flow.Mode);
  // Takes the yaw from the sword as it stands. Without this the first free-flight step would turn
  // it away from its starting heading.
  _vector2XYTager.y = flow.WeaponRB->transform().localEulerAngles().y;
  _vector2XY = _vector2XYTager;
  if (flow.Mode == GameMode::Task) {
    // The rail point starts where the follow object stands and heads for point 1 of the main line,
    // so that object belongs at the start of the line.
    _taskMainLineCurPos = flow.TaskFollow->position();
    RefreshTaskItem();
  }
  RefQuality();
}

// Feeds the current values in and writes the results back over them. Call it once per run: a
// second call would take the already changed values as its base.
void BattlePanel::ApplyStatBonuses() {
  // A missing key is a fault of the tables: it ends the set-up with an exception.
  const StatBonuses::Tunables raised = StatBonuses::Apply(
      {_linliTimeMax, _speed, addSpeedMax, _addSpeedTimeMax, _additionLingli, _additionLingshi,
       _adsorptionRange},
      ConfigManger::Instance().GetCurProperty(), SenceManger::Instance().Mode, _curModeLv);
  _linliTimeMax = raised.spiritPowerMax;
  _speed = raised.speed;
  addSpeedMax = raised.dashSpeed;
  _addSpeedTimeMax = raised.dashDuration;
  _additionLingli = raised.spiritPowerPerStone;
  _additionLingshi = raised.stonesPerPickUp;
  _adsorptionRange = raised.magnetRadius;
}

void BattlePanel::ShowGroupsOfMode(int mode) {
  RankingRoot->setActive(mode == GameMode::Competition);
  TaskRoot->setActive(mode == GameMode::Task);
  TaskKeyboard->setActive(mode == GameMode::Task);
  JoyStickObj->gameObject().setActive(mode != GameMode::Task);
  BtnSkill->gameObject().setActive(mode != GameMode::Task);
  // Kept for ShowHeight, which writes to this label every frame outside Task runs.
  _curHeightText = TxtCurHeight.get();
  _curHeightText->gameObject().setActive(mode != GameMode::Task);
  E4Decelerate->gameObject().setActive(false);
}

void BattlePanel::OnClick(const std::string& btnName, ui::Button* button) {
  UIPanelBase::OnClick(btnName, button);
  if (btnName == BtnSkill.Name()) {
    PressSkill();
  } else if (btnName == BtnLeft.Name()) {
    // The lane stays within 1 to 3, so a press at the edge does nothing. Only the number changes
    // here; the next TaskFlight step puts the sword on the new lane.
    if (_taskLineIndex > 1)
      --_taskLineIndex;
  } else if (btnName == BtnRight.Name()) {
    if (_taskLineIndex < 3)
      ++_taskLineIndex;
  } else if (btnName == BtnPause.Name()) {
    OpenPause();
  } else if (btnName == BtnQuality.Name()) {
    // Switches between levels 0 and 2; from any other level the first press goes to 2.
    engine::QualitySettings::setLevel(engine::QualitySettings::level() == 2 ? 0 : 2);
    RefQuality();
  }
}

void BattlePanel::PressSkill() {
  // `_skillCD` is not counted down. It holds 4 until the overlay's tween completes and sets it to
  // -1, so this test blocks every press in between.
  if (_skillCD > 0.0f)
    return;
  DashAction(false);
  _skillCD = kSkillCooldown;
  // The cooldown is the fill tween itself: it stands still whenever time does.
  ui::Image& overlay = *SkillCD;
  overlay.setFillAmount(1.0f);
  ui::UiTween::fillAmount(overlay, 0.0f, _skillCD).onComplete([this] { _skillCD = -1.0f; });
}

void BattlePanel::RefreshTaskItem() {
  SenceManger& flow = SenceManger::Instance();
  TxtTaskItemCount->setText(std::to_string(flow.CurTaskItemCount) + "/" +
                            std::to_string(flow.NeedTaskItemCount));
}

// Only level 2 is shown as the high setting; any other level gets the low label.
void BattlePanel::RefQuality() {
  TxtQuality->setText(engine::QualitySettings::level() == 2 ? "高性能" : "低性能");
}

void BattlePanel::OnE4DecelerateDown(ui::PointerEventData& /*event*/) {
  _isDecelerate = true;
  DecelerateState->gameObject().setActive(true);
}

void BattlePanel::OnE4DecelerateUp(ui::PointerEventData& /*event*/) {
  _isDecelerate = false;
  DecelerateState->gameObject().setActive(false);
}

void BattlePanel::onDestroy() {
  if (_seqMaterial.isActive())
    _seqMaterial.kill();
  _seqMaterial = engine::Tween();
}

// ---------------------------------------------------------------- flight

void BattlePanel::fixedUpdate() {
  SenceManger& flow = SenceManger::Instance();
  // Both tests are needed. During the death wait Start is still true, and a settlement from the
  // pause panel or at the end of the rail clears Start without setting `_dead`.
  if (_dead || !flow.Start)
    return;
  const float dt = engine::Time::deltaTime();
  _easterEggTime -= dt;
  if (flow.Mode == GameMode::Task) {
    TaskFlight(dt);
  } else {
    FreeFlight(dt);
  }
}

// The extra speed holds in full until the dash time runs out, then loses a share of itself each
// step. With dt 0.02 and `_lowerSpeed` 1, 50 becomes 49, then 48.02. Call it once per physics
// step, or dashes get shorter.
void BattlePanel::FadeDash(float dt) {
  addSpeedTime -= dt;
  if (addSpeedTime <= 0.0f && addSpeed > 0.0f)
    addSpeed += (0.0f - addSpeed) * engine::clamp01(dt * _lowerSpeed);
}

void BattlePanel::TaskFlight(float dt) {
  SenceManger& flow = SenceManger::Instance();
  const engine::LineRenderer& main = *flow.MainLine;
  FadeDash(dt);
  // The rail runs at twice the free-flight pace: speed 12 without a dash and dt 0.02 gives 0.48
  // units.
  const float step = (_speed + addSpeed) * dt * 2.0f;
  Vec3 target = main.getPosition(_taskTargetIndex);
  // Passing a point costs nothing: the rail point still moves a full step after it.
  while (Vec3::distance(_taskMainLineCurPos, target) <= step) {
    // Tested before the index is raised, so the index never passes the last point. The return
    // leaves the sword where the previous step put it, since the run is over.
    if (_taskTargetIndex == main.positionCount() - 1) {
      flow.ReachEndPos = true;
      OnSettlement();
      return;
    }
    // For example, with a step of 0.48 and the point 0.3 away, the rail point jumps the 0.3 and
    // then moves 0.48 towards the next one. The loop ends only when the target is more than a step
    // away, so that move cannot overshoot.
    _taskMainLineCurPos = target;
    ++_taskTargetIndex;
    target = main.getPosition(_taskTargetIndex);
  }
  Vec3 d = target - _taskMainLineCurPos;
  // Guards the division for a tiny step, which can leave the target almost on the rail point.
  if (d.length() > 0.00001f)
    _taskMainLineCurPos += d / d.length() * step;
  // The lane offset goes into a separate point. `_taskMainLineCurPos` itself stays on the main
  // line, so changing lanes adds no drift and does not alter progress.
  Vec3 place = _taskMainLineCurPos;
  if (_taskLineIndex == 1) {
    place = CalculateExpandedPoint(_taskMainLineCurPos, target, -kLaneOffset);
  } else if (_taskLineIndex == 3) {
    place = CalculateExpandedPoint(_taskMainLineCurPos, target, kLaneOffset);
  }
  engine::Rigidbody& body = *flow.WeaponRB;
  body.movePosition(place);
  // The follow object gets the rail point, not the lane position, so a lane change moves the sword
  // but not what follows the rail.
  flow.TaskFollow->setPosition(_taskMainLineCurPos);
  // The Task camera turns with the rail point: it keeps facing along the rail ahead.
  RailHeading::Face(*flow.TaskFollow, main.positions(), _taskTargetIndex);
  // The index counts main-line points but is used on the lane's own line, so the side lines need a
  // point for each point of the main line.
  body.transform().lookAt(GetTaskLine(_taskLineIndex)->getPosition(_taskTargetIndex));
  SetAnimatorBool("Left", false);
  SetAnimatorBool("Right", false);
}

void BattlePanel::FreeFlight(float dt) {
  SenceManger& flow = SenceManger::Instance();
  const JoyStick& stick = *JoyStickObj;
  const float dx = stick.m_DeltaPos.x;
  const float dy = stick.m_DeltaPos.y;
  engine::Rigidbody& body = *flow.WeaponRB;
  const Vec3 o = body.position();

  // Near the ground the sword noses up whatever the stick says.
  const bool nearGround = engine::Physics::raycast(o, Vec3::down(), kGroundProbe, LineLayerMask);
  // A fixed upward deflection of 2 replaces the stick. At rate 5 it takes 10 degrees off the pitch
  // per step, so level flight reaches the limit of -20 in two steps. Negative pitch is nose up;
  // yaw still follows the stick.
  const float v = nearGround ? 2.0f : dy;
  const float p =
      engine::clamp(_vector2XYTager.x - v * JoyStickSpeedX, -UpAndDownMaxAngle, UpAndDownMaxAngle);
  _vector2XYTager.x = p;
  const float w = _vector2XYTager.y + dx * JoyStickSpeedY;  // never wrapped
  _vector2XYTager.y = w;
  _vector2XY = {p, w, 0.0f};
  SetAnimatorBool("Left", dx < -LeftOrRightThreshold);
  SetAnimatorBool("Right", dx > LeftOrRightThreshold);
  body.transform().setLocalEulerAngles(_vector2XY);
  // Read after the rotation is set, so the move follows this step's stick and not the last one's.
  const Vec3 f = body.transform().forward();
  FadeDash(dt);

  // Not normalised: climbing and diving are faster than level flight.
  const Vec3 dir{f.x, f.y * ScaleUpAndDownSpeed, f.z};
  // With the stick released, the glide term drifts towards `-_speed` and cancels the cruise speed,
  // so the sword coasts to a halt. From 0 with speed 12 and dt 0.02 it goes to -0.24, then
  // -0.4752. A touch brings it back towards 0. Dash speed is separate and still carries the sword.
  const float glideTarget = stick.GetIsTouch() ? 0.0f : -_speed;
  _decelerateSpeed +=
      (glideTarget - _decelerateSpeed) * engine::clamp01(dt * ScaleDecelerationStart);
  // This is a factor on `dir`, not the distance flown. Speed 12 and dt 0.02 give 0.24; at 20
  // degrees of pitch `dir` is about 1.39 long, so the sword covers about 0.33 units.
  const float dist = (_speed + addSpeed + _decelerateSpeed) * dt;
  // The probe covers the whole move, |dir| x dist, so nothing inside it is flown through.
  const Vec3 move = dir * dist;
  // It starts a hair behind the sword: a sword stopped on a face sits on it, and a
  // ray that starts on the face does not meet it, so the next step would pass.
  const Vec3 back = dir.normalized() * kProbeBack;
  engine::RaycastHit hit;
  if (engine::Physics::raycast(o - back, dir, hit, kProbeBack + move.length(), LineLayerMask)) {
    // `hit.distance` counts from the set-back start. Up to 0.05 means the face is at or behind the
    // sword, which then stays put. A face 0.1 ahead is met at 0.15, and the sword stops on it.
    body.movePosition(hit.distance <= kProbeBack ? o : hit.point);
  } else {
    body.movePosition(o + move);
  }

  // The map's limits are packed as x = lowest x, y = lowest z, z = highest x, w = highest z.
  // Height has only an upper cap here; the ground is handled by the nose-up and the probe above.
  const engine::Vec4& bounds = flow.Boundary;
  Vec3 pos = body.position();
  if (pos.x < bounds.x)
    pos.x = bounds.x;
  if (pos.x > bounds.z)
    pos.x = bounds.z;
  if (pos.z < bounds.y)
    pos.z = bounds.y;
  if (pos.z > bounds.w)
    pos.z = bounds.w;
  if (pos.y > kHeightCap)
    pos.y = kHeightCap;
  body.movePosition(pos);
  // Runs after the clamps, so the place is worked out from the sword's final position in this
  // step.
  if (flow.Mode == GameMode::Competition)
    CheckRanking();
}

// Any index other than 1 or 3 gives the middle line.
engine::Ref<engine::LineRenderer> BattlePanel::GetTaskLine(int index) const {
  SenceManger& flow = SenceManger::Instance();
  if (index == 1)
    return flow.AuxiliaryLine_1;
  if (index == 3)
    return flow.AuxiliaryLine_3;
  return flow.MainLine;
}

Vec3 BattlePanel::CalculateExpandedPoint(Vec3 startPoint, Vec3 endPoint, float distance) {
  // The heading is measured from +z towards +x, which makes (cos a, -sin a) in x and z the
  // direction to the right. Heading along +z with distance 6 adds 6 to x; heading along +x takes 6
  // from z. Points with the same x and z give angle 0 and count as heading along +z.
  const float a = std::atan2(endPoint.x - startPoint.x, endPoint.z - startPoint.z);
  return {startPoint.x + distance * std::cos(a), startPoint.y,
          startPoint.z - distance * std::sin(a)};
}

float BattlePanel::GetAngle(float angle) {
  return engine::wrapAngle(angle);
}

// ---------------------------------------------------------------- run tick

void BattlePanel::update() {
  SenceManger& flow = SenceManger::Instance();
  // Comes before the `_dead` test, so the clouds keep matching the height during the death wait.
  ShowCloudLook();
  if (_dead || !flow.Start)
    return;
  const float dt = engine::Time::deltaTime();
  if (flow.Mode != GameMode::Task)
    ShowHeight();
  CheckDebugKeys();
  CheckPlayerKeys();

  // Spirit power is counted in seconds: a full 100 lasts 100 seconds if nothing refills it.
  _linliTime -= dt;
  SpiritualPower->setFillAmount(_linliTime / _linliTimeMax);
  if (SpiritualPower->fillAmount() <= 0.0f) {
    OnDead();
    // Leaving here keeps the hazard test below from calling OnDead a second time in the same
    // frame, and stops the clock and the pick-ups.
    return;
  }

  flow.GameTime += dt;
  // Both parts are cut down to whole numbers, so 75.4 seconds shows 01:15. Minutes are not turned
  // into hours: 3661 seconds shows 61:01.
  TxtTime->setText(TextFormat::TwoDigits(static_cast<int>(flow.GameTime / 60.0f)) + ":" +
                   TextFormat::TwoDigits(static_cast<int>(flow.GameTime) % 60));
  RollStoneCounter(dt);
  DrawInStones(false);
  DrawInStones(true);
  // A rider who has just died collects no task items in that frame.
  if (HitHiddenWeapon())
    return;
  CollectTaskItems();
}

void BattlePanel::ShowCloudLook() {
  SenceManger& flow = SenceManger::Instance();
  if (!flow.Start || !mMaterial)
    return;
  const float y = flow.WeaponRB->position().y;
  // Goes from 0 at height 200 to 1 at height 1000. Halfway, at 600, it is 0.5, which gives a cover
  // of 0.4 and a feather of 0.7.
  const float t = y < 200.0f ? 0.0f : (std::min(y, 1000.0f) - 200.0f) / 800.0f;
  mMaterial->setFloat("_CloudCover", 0.8f * t);
  mMaterial->setFloat("_CloudFeather", 0.4f + 0.6f * (1.0f - t));
}

void BattlePanel::ShowHeight() {
  // One chi is 0.3 units.
  const float chi = SenceManger::Instance().WeaponRB->position().y / 0.3f;
  _curHeightText->setText("高度:" + std::to_string(std::lround(chi)) + "尺");
}

void BattlePanel::CheckDebugKeys() {
  // Calls the dash itself and not the button, so the cooldown neither blocks it nor starts.
  if (engine::Input::getKeyDown(engine::Key::Q))
    DashAction(false);
  if (engine::Input::getKeyDown(engine::Key::P))
    DebugScreenshot::Capture();
}

void BattlePanel::CheckPlayerKeys() {
  using engine::Input;
  using engine::Key;
  // Each key presses its button as a tap would, so it keeps the button's rules: the
  // dash's cooldown, no dash in Task runs (its button is hidden there), lanes only
  // in Task runs, nothing while a dialog lies over the panel.
  if (Input::getKeyDown(Key::Space))
    KeyPress::Click(*BtnSkill);
  if (Input::getKeyDown(Key::Left) || Input::getKeyDown(Key::A))
    KeyPress::Click(*BtnLeft);
  if (Input::getKeyDown(Key::Right) || Input::getKeyDown(Key::D))
    KeyPress::Click(*BtnRight);
}

void BattlePanel::RollStoneCounter(float dt) {
  // The label is the counter: what it shows is read back every frame.
  const int shown = ParseShownCount(TxtLingshi->text());
  const int goal = static_cast<int>(std::floor(_linshi));
  // The label only ever counts up.
  if (shown >= goal)
    return;
  const float c = engine::clamp01(dt);
  // Covers a share of the gap each frame, so large gains roll faster: from 0 to 1000 with dt 0.02
  // shows 20. For small gaps the cut to a whole number can give no progress, as 0 to 30 with dt
  // 0.016 gives 0.48, so the count then rises by one. It cannot pass the goal.
  int n = static_cast<int>(static_cast<float>(shown) + static_cast<float>(goal - shown) * c);
  if (n == shown)
    n = shown + 1;
  TxtLingshi->setText(std::to_string(n));
}

// Runs twice a frame, once per list, and both runs reuse the same two buffers. Stones that belong
// to the other list stay unmatched in `_stonesInReach` and are dropped by the next clear.
void BattlePanel::DrawInStones(bool big) {
  SenceManger& flow = SenceManger::Instance();
  auto& list = big ? flow.BigStoneItemList : flow.StoneItemList;
  if (list.empty())
    return;
  engine::Transform& sword = flow.WeaponRB->transform();
  const Vec3 at = sword.position();
  // Squared, so that the distance test below needs no square root.
  const float reach = _adsorptionRange * _adsorptionRange;
  // The physics world finds the stones about the sword. Those already homing have
  // left the lists; the rest strictly in reach are this list's to draw in when it
  // holds them (both kinds, and the egg's, lie on the one layer).
  engine::Physics::overlapSphere(at, _adsorptionRange, _stonesNear, 1 << engine::LayerMask::kStone);
  _stonesInReach.clear();
  for (engine::Collider* collider : _stonesNear) {
    engine::Transform& t = collider->transform();
    const auto* stone = t.gameObject().getComponent<StoneItem>();
    if ((!stone || !stone->Track) && (t.position() - at).sqrLength() < reach)
      _stonesInReach.emplace_back(t);
  }
  // Handed over in list order, the rest of the list keeping theirs.
  for (std::size_t i = 0; i < list.size() && !_stonesInReach.empty();) {
    auto drawn = std::find_if(_stonesInReach.begin(), _stonesInReach.end(),
                              [&](const auto& near) { return near.isSameAs(list[i]); });
    if (drawn == _stonesInReach.end()) {
      // The index moves on only when the stone stays. After an erase the next stone slides into
      // the same slot and is looked at there.
      ++i;
      continue;
    }
    _stonesInReach.erase(drawn);
    engine::Transform* t = list[i].get();
    if (auto* stone = t->gameObject().getComponent<StoneItem>()) {
      // Nothing is credited here; that is left to the stone's callback. It is set before HomeTo,
      // so it is in place once the stone is on its way.
      if (big) {
        stone->AddCurrencyAction = {*this, [this] { OnAddBigCurrencyAction(); }};
      } else {
        stone->AddCurrencyAction = {*this, [this] { OnAddCurrencyAction(); }};
      }
      stone->HomeTo(sword);
    }
    // Taking the stone out of the list makes sure it is handed over only once.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool BattlePanel::HitHiddenWeapon() {
  SenceManger& flow = SenceManger::Instance();
  const Vec3 at = flow.WeaponRB->position();
  auto& list = flow.HideWeaponList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    engine::Transform* t = list[i].get();
    // Entries whose object is gone are passed over and stay in the list.
    if (!t || Vec3::distance(t->position(), at) >= kHazardReach)
      continue;
    auto* weapon = t->gameObject().getComponent<HiddenWeapon>();
    // Being close is not enough: the weapon must also lie on the sword's current lane.
    if (!weapon || weapon->IndexLine != _taskLineIndex)
      continue;
    // Destroyed and unlisted before the death is handled. The sword revives on the spot, and a
    // weapon still listed there would kill it again at once.
    engine::GameObject::destroy(t->gameObject());
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    OnDead();
    return true;
  }
  return false;
}

void BattlePanel::CollectTaskItems() {
  SenceManger& flow = SenceManger::Instance();
  const Vec3 at = flow.WeaponRB->position();
  auto& list = flow.TaskItemList;
  for (std::size_t i = 0; i < list.size();) {
    engine::Transform* t = list[i].get();
    // The lookup is made only for items that still exist and lie strictly within reach; everything
    // else ends up as null and is skipped below.
    auto* item = t && Vec3::distance(t->position(), at) < kHazardReach
                     ? t->gameObject().getComponent<TaskItem>()
                     : nullptr;
    if (!item || item->IndexLine != _taskLineIndex) {
      ++i;
      continue;
    }
    // `t` points to the object and not into the list, so it can still be used after this erase.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    engine::GameObject::destroy(t->gameObject());
    ++flow.CurTaskItemCount;
    RefreshTaskItem();
    PlayCollectSound();
  }
}

void BattlePanel::OnAddCurrencyAction() {
  Credit(_additionLingshi, _additionLingli);
}

void BattlePanel::OnAddBigCurrencyAction() {
  // With the default additions this is 300 stones, before the mode's factor, and 100 spirit power.
  Credit(_additionLingshi * 10.0f, 5.0f * _additionLingli);
}

void BattlePanel::Credit(float stones, float spiritPower) {
  SenceManger& flow = SenceManger::Instance();
  PlayCollectSound();
  Restart(flow.Effect_Upgrades);
  // Exploration pays more on a higher map level; the other modes do not.
  const float m = StatBonuses::StoneFactor(flow.Mode, _curModeLv);
  // The factor applies to stones only. Spirit power is added as it is and capped at the maximum:
  // 90 plus 20 gives 100.
  _linshi += stones * m;
  _linliTime = std::min(_linliTimeMax, _linliTime + spiritPower);
}

void BattlePanel::DashAction(bool isBG) {
  SenceManger& flow = SenceManger::Instance();
  PlaySound("addSpeed");
  Restart(flow.Effect_qiuck_trave);
  // Set, not added: a dash during a dash starts over at full speed and time and does not stack.
  addSpeed = addSpeedMax;
  addSpeedTime = _addSpeedTimeMax;
  if (isBG)
    _linliTime = _linliTimeMax;
  // Takes the time set just above, so the blur is asked for the same length as the dash.
  flow.ShowRadialBlurVolume(addSpeedTime);
}

// ---------------------------------------------------------------- ranking, death, end

void BattlePanel::CheckRanking() {
  SenceManger& flow = SenceManger::Instance();
  const Vec3 end = flow.MainLine->getPosition(flow.MainLine->positionCount() - 1);
  const float d = Vec3::distance(flow.WeaponRB->position(), end);
  // The place is one more than the number of rivals ahead. A rival counts as ahead when it already
  // holds a ranking or is strictly nearer to the last line point, so a tie goes to the player. The
  // distance is a straight line, not the way along the track.
  int place = 1;
  for (const auto& rival : flow.NPCAIList) {
    if (!rival)
      continue;
    if (rival->Ranking >= 1 || Vec3::distance(rival->transform().position(), end) < d)
      ++place;
  }
  flow.Ranking = place;
  // The total counts list entries, including those skipped above, plus the player. Two rivals with
  // one of them nearer shows 2/3.
  TxtRanking->setText(std::to_string(place) + "/" + std::to_string(flow.NPCAIList.size() + 1));
}

void BattlePanel::OnMoveEndPos() {
  SenceManger& flow = SenceManger::Instance();
  if (flow.Mode != GameMode::Competition)
    return;
  // Refreshes the place at the moment of arrival, before the settlement stops further updates.
  CheckRanking();
  flow.ReachEndPos = true;
  OnSettlement();
}

void BattlePanel::OnDead() {
  SenceManger& flow = SenceManger::Instance();
  PlaySound("Death");
  // The death animation plays on while time stands still, and stays so for the run.
  if (engine::Animator* animator = flow.PlayerAnimator.get())
    animator->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  // Scaled time stops from here on, which is why the animator was switched first and why DeathWait
  // counts real time.
  engine::Time::setTimeScale(0.0f);
  _dead = true;
  // Stands as the result if the run ends now. After a revive, the next flight step replaces it
  // through CheckRanking.
  if (flow.Mode == GameMode::Competition)
    flow.Ranking = 3;
  SetAnimatorBool("Dead", true);
  engine::Routines::start(DeathWait(), gameObject());
}

engine::Routine BattlePanel::DeathWait() {
  co_await engine::waitRealMs(kDeathWaitMs);
  SenceManger& flow = SenceManger::Instance();
  // The run may have ended from the pause panel meanwhile: then there is nothing to
  // offer, and ending it again would rewrite its stones under the result panel.
  if (!flow.Start)
    co_return;
  // Counts offers, not acceptances: the first death uses up the only one, even if the player
  // declines. A second death goes straight to the settlement.
  if (flow.DeadCount < 1) {
    ++flow.DeadCount;
    // The panel is handed over during this call, while this one surely lives.
    UIManager::Instance().ShowPanel<ResurrectionPanel>(
        UILayer_Enum::Middle, [this](ResurrectionPanel* panel) {
          if (!panel)
            return;
          panel->ResurrectionAction = {
              *this, [this](bool bResurrection) { OnResurrectionAction(bResurrection); }};
        });
  } else {
    OnSettlement();
  }
}

void BattlePanel::OnResurrectionAction(bool bResurrection) {
  if (!bResurrection) {
    OnSettlement();
    return;
  }
  _dead = false;
  // Needed when the rider died of empty spirit power: without the refill the next frame would end
  // in OnDead again.
  _linliTime = _linliTimeMax;
  SetAnimatorBool("Dead", false);
  engine::Time::setTimeScale(1.0f);
  AudioManager::Current().PauseAudio("Death");
  PlaySound("Resurrection");
}

// Reached from the end of the rail, the finish in Competition, a second death, a declined revive
// and the pause panel.
void BattlePanel::OnSettlement() {
  SenceManger& flow = SenceManger::Instance();
  PlaySound("Settlement");
  // Uses the real total, not the label, which may still be rolling up. Fractions are dropped: 12.7
  // gives 12. It is written before the result panel opens.
  flow.AddStone = static_cast<int>(std::floor(_linshi));
  // Stops flight and run tick, and makes a death wait that is still running end without a second
  // settlement.
  flow.Start = false;
  engine::Time::setTimeScale(0.0f);
  UIManager::Instance().ShowPanel<UIPanelBase>("SettlementPanel", UILayer_Enum::Middle);
}

void BattlePanel::OpenPause() {
  // The panel is handed over during this call, while this one surely lives.
  UIManager::Instance().ShowPanel<PausePanel>(UILayer_Enum::Middle, [this](PausePanel* panel) {
    if (!panel)
      return;
    panel->OnSettlementAction = {*this, [this] { OnSettlement(); }};
    // A pause opened during the death wait must not set the run going under a dead rider.
    // A question, not a callback: once this one is gone it answers no.
    engine::Ref<BattlePanel> self(this);
    panel->IsRiderDead = [self] { return self && self->_dead; };
  });
}
