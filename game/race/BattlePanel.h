#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"

class Empty4Raycast;
class JoyStick;
namespace engine {
class Collider;
}

// The panel of a run: the player's HUD and the controller of the player's sword.
// It flies the sword every physics step (free flight under the stick, or the Task
// rail on three lanes), runs spirit power, timer, stone counter, magnet and hazards
// every frame, and decides how the run goes on: ranking, death, one revive, and
// the end of the run that hands over to the result panel. One instance per run.
class BattlePanel : public UIPanelBase {
  ENGINE_COMPONENT(BattlePanel)
 public:
  void serialize(engine::Fields& fields) override;

  // Tunables; the template may give them other values. Units per second, seconds
  // and degrees; the stick rates are degrees per physics step at full deflection.
  float addSpeedMax = 50.0f;
  float _addSpeedTimeMax = 0.5f;
  float _speed = 12.0f;
  float JoyStickSpeedX = 5.0f;  // pitch, from the vertical deflection
  float JoyStickSpeedY = 5.0f;  // yaw, from the horizontal deflection
  float UpAndDownMaxAngle = 20.0f;
  float ScaleUpAndDownSpeed = 3.0f;
  float LeftOrRightThreshold = 0.1f;
  float ScaleDecelerationStart = 1.0f;
  // The map's cloud material: "_CloudCover" and "_CloudFeather" follow the height.
  std::shared_ptr<engine::Material> mMaterial;
  engine::Ref<Empty4Raycast> E4Decelerate;
  engine::Ref<engine::GameObject> RankingRoot;
  engine::Ref<engine::GameObject> TaskRoot;
  engine::Ref<engine::GameObject> TaskKeyboard;
  engine::Ref<JoyStick> JoyStickObj;

  // The controls found by name.
  PanelControl<engine::ui::Button> BtnSkill{this, "BtnSkill"};  // the dash (modes 1 and 2)
  PanelControl<engine::ui::Image> SkillCD{this, "SkillCD"};     // its cooldown overlay
  PanelControl<engine::ui::Button> BtnLeft{this, "BtnLeft"};
  PanelControl<engine::ui::Button> BtnRight{this, "BtnRight"};
  PanelControl<engine::ui::Button> BtnPause{this, "BtnPause"};
  PanelControl<engine::ui::Button> BtnQuality{this, "BtnQuality"};
  PanelControl<engine::ui::Text> TxtQuality{this, "TxtQuality"};
  PanelControl<engine::ui::Text> TxtCurHeight{this, "TxtCurHeight"};
  PanelControl<engine::ui::Text> TxtTaskItemCount{this, "TxtTaskItemCount"};
  PanelControl<engine::ui::Text> TxtRanking{this, "TxtRanking"};
  PanelControl<engine::ui::Image> DecelerateState{this, "DecelerateState"};

 private:
  engine::Vec3 _vector2XY;       // (pitch, yaw, 0) last applied to the sword
  engine::Vec3 _vector2XYTager;  // x the target pitch, y the target yaw
  float addSpeed = 0.0f;
  float _lowerSpeed = 1.0f;
  float addSpeedTime = 0.0f;  // counts on below 0

 public:
  engine::Ref<engine::ui::Image> SpiritualPower;
  engine::Ref<engine::ui::Text> TxtTime;
  engine::Ref<engine::ui::Text> TxtLingshi;

 private:
  float _linshi = 0.0f;  // stones of this run; fractions are possible
  float _linliTime = 0.0f;
  float _linliTimeMax = 100.0f;
  bool _dead = false;

 public:
  int LineLayerMask = 0;

 private:
  float _easterEggTime = 0.0f;  // nothing raises it: it never slows the flight
  float _easterEggSpeed = 0.0001f;
  float _adsorptionRange = 10.0f;
  // The magnet's findings of one frame, kept so that a frame allocates nothing.
  std::vector<engine::Collider*> _stonesNear;
  std::vector<engine::Ref<engine::Transform>> _stonesInReach;
  float _additionLingli = 20.0f;
  float _additionLingshi = 30.0f;
  float _skillCD = -1.0f;  // 4 while the dash button cools down, else -1
  int _curModeLv = 0;
  float _decelerateSpeed = 0.0f;  // glide-out term, between -_speed and 0
  bool _isDecelerate = false;
  engine::Tween _seqMaterial;
  engine::Vec3 _taskMainLineCurPos;  // Task: the rail point on the main line
  engine::Ref<engine::ui::Text> _curHeightText;
  int _taskLineIndex = 2;    // Task: lane 1 (left), 2 or 3 (right)
  int _taskTargetIndex = 1;  // Task: the main-line point the rail point heads for

 public:
  void OnAddCurrencyAction();
  void OnAddBigCurrencyAction();
  void OnMoveEndPos();
  // The point `distance` to the right of the horizontal heading from startPoint to
  // endPoint (left when negative), at the height of startPoint.
  static engine::Vec3 CalculateExpandedPoint(engine::Vec3 startPoint, engine::Vec3 endPoint,
                                             float distance);

  // Read-outs for the tests and the presentation.
  float linliTime() const { return _linliTime; }
  float linliTimeMax() const { return _linliTimeMax; }
  float linshi() const { return _linshi; }
  bool dead() const { return _dead; }
  float currentDash() const { return addSpeed; }
  float dashTimeLeft() const { return addSpeedTime; }
  float skillCD() const { return _skillCD; }
  int taskLineIndex() const { return _taskLineIndex; }
  int taskTargetIndex() const { return _taskTargetIndex; }
  engine::Vec3 attitude() const { return _vector2XY; }
  float decelerateSpeed() const { return _decelerateSpeed; }
  float adsorptionRange() const { return _adsorptionRange; }
  float additionLingli() const { return _additionLingli; }
  float additionLingshi() const { return _additionLingshi; }

 protected:
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onDestroy() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  // Set-up and controls.
  void ApplyStatBonuses();
  void ShowGroupsOfMode(int mode);
  void RefreshTaskItem();
  void RefQuality();
  void OnE4DecelerateDown(engine::ui::PointerEventData& event);
  void OnE4DecelerateUp(engine::ui::PointerEventData& event);
  void PressSkill();

  // Flight.
  void TaskFlight(float dt);
  void FreeFlight(float dt);
  void FadeDash(float dt);
  engine::Ref<engine::LineRenderer> GetTaskLine(int index) const;
  static float GetAngle(float angle);

  // Run tick.
  void ShowCloudLook();
  void ShowHeight();
  void CheckDebugKeys();
  void CheckPlayerKeys();
  void RollStoneCounter(float dt);
  void DrawInStones(bool big);
  bool HitHiddenWeapon();
  void CollectTaskItems();
  void DashAction(bool isBG);
  void Credit(float stones, float spiritPower);

  // Ranking, death, revive, end of run.
  void CheckRanking();
  void OnDead();
  engine::Routine DeathWait();
  void OnResurrectionAction(bool bResurrection);
  void OnSettlement();
  void OpenPause();
};
