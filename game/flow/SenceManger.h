#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Callback.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Vec4.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Volume.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"
#include "game/flow/ItemPlacement.h"
#include "game/flow/RewardedVideoFront.h"
#include "game/foundation/SingletonBase.h"

class NPCAI;

// The way between the lobby scene and the map scenes, the state of the current
// run, the stone balance and the rewarded-video relay.
class SenceManger : public SingletonBase<SenceManger> {
 public:
  SenceManger();

  // --- scene flow
  void LoadCurScene();
  void LoadingHero();
  void StartGame();
  void EndGame();
  void LoadMainScene();
  void ShowRadialBlurVolume(float fTime);
  void ShowSenceRoot(bool isShow);
  static engine::Vec3 CalculateExpandedPoint(engine::Vec3 startPoint, engine::Vec3 endPoint,
                                             float distance);

  // --- stone balance and rewarded videos
  void AddMoney(int money);
  bool MinusMoney(int money);
  void LoadRewardAd(std::function<void()> videoCompleteAction);
  // Safe from any thread and in any phase: the reward runs on the main thread in
  // the next frame's update.
  void OnVideoComplete();

 private:
  std::function<void()> _videoCompleteAction;

 public:
  std::vector<std::string> SenceList;
  int Mode = 1;
  engine::Ref<engine::GameObject> SenceRoot;
  engine::Ref<engine::GameObject> NPCWeaponTem;
  engine::Ref<engine::Rigidbody> WeaponRB;
  engine::Ref<engine::GameObject> HeroRoot;
  engine::Ref<engine::GameObject> ItemRoot;
  engine::Ref<engine::GameObject> NPCRoot;
  engine::Ref<engine::GameObject> EndPos;
  engine::Ref<engine::LineRenderer> MainLine;
  engine::Ref<engine::LineRenderer> AuxiliaryLine_1;
  engine::Ref<engine::LineRenderer> AuxiliaryLine_3;
  bool Start = false;
  engine::Ref<engine::Volume> RadialBlurVolume;

 private:
  engine::Tween _radialBlurSequence;

 public:
  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Callback<bool> DashAction;
  engine::Callback<> MoveEndPos;
  std::vector<engine::Ref<engine::Transform>> StoneItemList;
  std::vector<engine::Ref<engine::Transform>> SpeedItemList;
  std::vector<engine::Ref<engine::Transform>> BigStoneItemList;
  std::vector<engine::Ref<engine::Transform>> TaskItemList;
  std::vector<engine::Ref<engine::Transform>> HideWeaponList;
  std::vector<engine::Ref<NPCAI>> NPCAIList;
  engine::Ref<engine::GameObject> Effect_Upgrades;
  engine::Ref<engine::GameObject> Effect_qiuck_trave;
  engine::Ref<engine::GameObject> Effect_attck;
  engine::Vec4 Boundary;  // min x, min z, max x, max z
  engine::Ref<RewardedVideoFront> ADExample;
  engine::Ref<engine::GameObject> VirtualCameraTask;
  int DeadCount = 0;
  int Ranking = 0;
  int CurTaskItemCount = 0;
  int NeedTaskItemCount = 100;
  bool ReachEndPos = false;
  int AddStone = 0;
  engine::Ref<engine::Transform> TaskFollow;
  float GameTime = 0.0f;

 private:
  int _battleBgSound = 1;
  engine::Connection _loadedHandler;

  void loadedEve(engine::Scene& s);
  void OnMainLoaded(engine::Scene& s);
  engine::Routine MapLoaded();
  engine::Routine LoadSceneAfterWait(std::string scenePath, bool toMap);
  void CompleteVideo();
  void ShowLoadingThenLoad(const std::string& scenePath, bool toMap);

  void ReadBoundary();
  void PlaceStartPose();
  void PlaceEndMarker();
  void SpawnItems(const std::vector<ItemPlacement::Item>& items);
  void SpawnRivals(int hero);
  void SpawnPlayer(int hero);
  static void AttachSword(engine::GameObject& hero, int weaponId);
  static engine::GameObject& AnimatorObject(engine::GameObject& hero);
};
