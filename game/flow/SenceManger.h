#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Volume.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"
#include "game/flow/RewardedVideoFront.h"
#include "game/flow/RunState.h"
#include "game/foundation/SingletonBase.h"

// The way between the lobby scene and the map scenes, the state of the current
// run, the stone balance and the rewarded-video relay. The run's fields come from
// RunState, so they read as SenceManger's own (SenceManger::Instance().Mode);
// StartGame and EndGame each reset their groups of it as a whole.
class SenceManger : public SingletonBase<SenceManger>, public RunState {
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
  // The set-up spawns the race's items, rivals and heroes, so it lives with the race,
  // which registers it with its components. LoadingHero runs the registered one and
  // throws while there is none.
  using SetUp = void (*)(SenceManger& flow);
  static void RegisterSetUp(SetUp setUp);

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
  // The persistent scene root and the children it is made of, found once.
  engine::Ref<engine::GameObject> SenceRoot;
  engine::Ref<engine::GameObject> NPCWeaponTem;
  engine::Ref<engine::Rigidbody> WeaponRB;
  engine::Ref<engine::GameObject> HeroRoot;
  engine::Ref<engine::GameObject> ItemRoot;
  engine::Ref<engine::GameObject> NPCRoot;
  engine::Ref<engine::GameObject> EndPos;
  engine::Ref<engine::Volume> RadialBlurVolume;

 private:
  engine::Tween _radialBlurSequence;

 public:
  engine::Ref<RewardedVideoFront> ADExample;
  engine::Ref<engine::GameObject> VirtualCameraTask;
  engine::Ref<engine::Transform> TaskFollow;

 private:
  int _battleBgSound = 1;
  engine::Connection _loadedHandler;

  void loadedEve(engine::Scene& s);
  void OnMainLoaded(engine::Scene& s);
  engine::Routine MapLoaded();
  engine::Routine LoadSceneAfterWait(std::string scenePath, bool toMap);
  void CompleteVideo();
  void ShowLoadingThenLoad(const std::string& scenePath, bool toMap);
};
