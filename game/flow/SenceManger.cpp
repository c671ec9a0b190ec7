/*
 * Runs the loop between lobby and map: each trip shows the loading panel, waits, loads the scene
 * and continues in a handler that serves one load. On a map that handler runs the registered
 * set-up and opens the battle panel; in the lobby it opens the lobby panel. EndGame clears the run
 * and starts the trip back. The scene root outlives these loads, so what a run put under it has to
 * be destroyed explicitly. Balance changes are saved and then published, and the video relay holds
 * one pending reward.
 */
#include "game/flow/SenceManger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Routines.h"
#include "game/data/ConfigManger.h"
#include "game/data/GameMode.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/MessageManager.h"
#include "game/foundation/UIManager.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

namespace {

const char* kMainScene = "Scenes/Main";
// Kept outside the singleton, so registering a set-up does not construct SenceManger and its
// prefab root.
SenceManger::SetUp registeredSetUp = nullptr;
constexpr double kLoadDelayMs = 200.0;

void publishCurrency() {
  auto& handlers = MessageManager::Instance().OnUpdateCurrencyMessageHandler;
  if (!handlers.empty())
    handlers.publish();
}

}  // namespace

SenceManger::SenceManger() {
  // The order is the map numbering: CurMapID 1 loads the first entry and 8 the last.
  SenceList = {"Scenes/Map/Demo_Scene_Field",   "Scenes/Map/Demo_Scene_Hill",
               "Scenes/Map/Demo_Scene_Lake_1",  "Scenes/Map/Demo_Scene_Lake_2",
               "Scenes/Map/Demo_Scene_Lake_3",  "Scenes/Map/Demo_Scene_Pines_1",
               "Scenes/Map/Demo_Scene_Pines_2", "Scenes/Map/Demo_Scene_Puddle"};
  GameObject& root = engine::Resources::instantiate("Prefabs/SceneRoot");
  SenceRoot = root;
  Transform& t = root.transform();
  Transform& weaponRoot = t.findRequired("WeaponRoot");
  WeaponRB = weaponRoot.gameObject().getComponent<engine::Rigidbody>();
  if (!WeaponRB)
    throw std::runtime_error("\"WeaponRoot\" has no rigid body");
  HeroRoot = weaponRoot.findRequired("HeroRoot").gameObject();
  ItemRoot = t.findRequired("ItemRoot").gameObject();
  NPCRoot = t.findRequired("NPCRoot").gameObject();
  NPCWeaponTem = t.findRequired("NPCWeaponTem").gameObject();
  EndPos = t.findRequired("EndPos").gameObject();
  VirtualCameraTask = t.findRequired("VirtualCameraTask").gameObject();
  TaskFollow = t.findRequired("TaskFollow");
  RadialBlurVolume = t.findRequired("Global Volume").gameObject().getComponent<engine::Volume>();
  GameObject::dontDestroyOnLoad(root);
  root.setActive(false);
}

// ---------------------------------------------------------------- scene flow

void SenceManger::LoadCurScene() {
  int mapId = ConfigManger::Instance().UserData.CurMapID;
  // Checked before the loading panel opens, so a bad id throws without leaving that panel up.
  if (mapId < 1 || mapId > static_cast<int>(SenceList.size())) {
    throw std::out_of_range("no map scene for map id " + std::to_string(mapId));
  }
  ShowLoadingThenLoad(SenceList[mapId - 1], true);
}

void SenceManger::ShowLoadingThenLoad(const std::string& scenePath, bool toMap) {
  UIManager::Instance().ShowPanel<UIPanelBase>(
      "LoadingPanel", UILayer_Enum::Top, [this, scenePath, toMap](UIPanelBase*) {
        engine::Routines::start(LoadSceneAfterWait(scenePath, toMap));
      });
}

// The path is taken by value because the coroutine suspends at the wait; a reference could dangle
// by the time it resumes.
engine::Routine SenceManger::LoadSceneAfterWait(std::string scenePath, bool toMap) {
  co_await engine::waitRealMs(kLoadDelayMs);
  engine::World& world = engine::World::current();
  // The handler is connected after this call, so the order relies on the loaded signal coming
  // later than loadScene's return.
  world.loadScene(scenePath);
  if (toMap) {
    _loadedHandler = world.subscribeSceneLoaded([this](engine::Scene& s) { loadedEve(s); });
  } else {
    _loadedHandler = world.subscribeSceneLoaded([this](engine::Scene& s) { OnMainLoaded(s); });
  }
}

void SenceManger::loadedEve(engine::Scene& /*s*/) {
  // Serves one load only; left connected, it could run the set-up again for the next scene.
  _loadedHandler.disconnect();
  engine::Routines::start(MapLoaded());
}

engine::Routine SenceManger::MapLoaded() {
  // The set-up comes first, so the battle panel opens on a run that is already built, and Start
  // turns true after both.
  LoadingHero();
  UIManager::Instance().ShowPanel<UIPanelBase>("BattlePanel", UILayer_Enum::Middle);
  Start = true;
  // The loading panel stays up over these two frames, until the hero's "show" animation has been
  // started.
  co_await engine::waitFrames(2);
  if (PlayerAnimator)
    PlayerAnimator->play("show", 0, 0.0f);
  UIManager::Instance().HidePanel("LoadingPanel", true);
}

void SenceManger::StartGame() {
  // The pick is kept in a member because EndGame has to stop the track by the same name.
  _battleBgSound = engine::Random::range(1, 3);
  AudioManager::Current().PlayAudio("Battle_" + std::to_string(_battleBgSound), true, 0.5f);
  // The spawned group is not reset here, because the lines enabled below belong to it.
  Outcome() = {};
  Counters() = {};
  if (Mode == GameMode::Exploration)
    return;
  for (auto* line : {MainLine.get(), AuxiliaryLine_1.get(), AuxiliaryLine_3.get()}) {
    if (line)
      line->setEnabled(true);
  }
}

void SenceManger::EndGame() {
  AudioManager::Current().PauseAudio("Battle_" + std::to_string(_battleBgSound));
  Outcome() = {};
  // Destruction waits for the end of the frame, so each loop sees every child.
  for (auto* root : {ItemRoot.get(), NPCRoot.get(), HeroRoot.get()}) {
    if (!root)
      continue;
    for (Transform* child : root->transform().children())
      GameObject::destroy(child->gameObject());
  }
  // The lines are switched off before Spawned() is reset, which drops the references needed to
  // reach them.
  for (auto* line : {MainLine.get(), AuxiliaryLine_1.get(), AuxiliaryLine_3.get()}) {
    if (line)
      line->setEnabled(false);
  }
  // The item lists and the lines, after the objects they name.
  Spawned() = {};
  SenceRoot->setActive(false);
  LoadMainScene();
}

void SenceManger::LoadMainScene() {
  UIManager::Instance().HidePanel("BattlePanel", true);
  ShowLoadingThenLoad(kMainScene, false);
}

void SenceManger::OnMainLoaded(engine::Scene& /*s*/) {
  _loadedHandler.disconnect();
  // Opened before the loading panel is hidden, so the bare scene is not exposed between the two.
  UIManager::Instance().ShowPanel<UIPanelBase>("LobbyPanel", UILayer_Enum::Middle);
  UIManager::Instance().HidePanel("LoadingPanel", true);
}

void SenceManger::ShowRadialBlurVolume(float fTime) {
  // Without this, a repeated call would be cut short: with 1 left of an earlier wait, the old
  // sequence would clear "Quick" after 1, whatever the new fTime. PlayerAnimator must be set by
  // now, as it is used without a test.
  _radialBlurSequence.kill();
  PlayerAnimator->setBool("Quick", true);
  engine::Animator* animator = PlayerAnimator.get();
  _radialBlurSequence = engine::Tween::sequence();
  _radialBlurSequence.appendInterval(fTime);
  _radialBlurSequence.appendCallback(*animator, [animator] { animator->setBool("Quick", false); });
  // A run cleared while the flag waits takes the hero, and with it this sequence.
  _radialBlurSequence.linkTo(animator->gameObject());
}

void SenceManger::ShowSenceRoot(bool isShow) {
  SenceRoot->setActive(isShow);
}

Vec3 SenceManger::CalculateExpandedPoint(Vec3 startPoint, Vec3 endPoint, float distance) {
  // Heading in degrees: 0 along +z, 90 along +x, -90 along -x. Two equal points give 0, and so a
  // shift in +x.
  float a = std::atan2(endPoint.x - startPoint.x, endPoint.z - startPoint.z) * engine::kRad2Deg;
  Vec3 r = startPoint;
  r.x = (a < -105.0f || a > 105.0f) ? startPoint.x - distance : startPoint.x + distance;
  // Within 15 degrees of the x axis, a shift in x alone would mostly slide the point along the
  // line of travel, so z moves too. From (0, 0, 0) toward (10, 0, 0) the heading is 90 and a
  // distance of 5 gives (5, 0, -5); toward (-10, 0, 0) it is -90 and gives (5, 0, 5).
  if (a >= 75.0f && a <= 105.0f) {
    r.z = startPoint.z - distance;
  } else if (a >= -105.0f && a <= -75.0f) {
    r.z = startPoint.z + distance;
  }
  return r;
}

// ---------------------------------------------------------------- run set-up

void SenceManger::LoadingHero() {
  if (!registeredSetUp)
    throw std::logic_error("no run set-up is registered: the race's components are not");
  registeredSetUp(*this);
}

void SenceManger::RegisterSetUp(SetUp setUp) {
  // There is one slot: a later registration replaces the earlier one, and a null makes LoadingHero
  // throw again.
  registeredSetUp = setUp;
}

// ---------------------------------------------------------------- stones and videos

void SenceManger::AddMoney(int money) {
  ConfigManger& config = ConfigManger::Instance();
  // Saturates instead of wrapping: a balance near the limit must not turn negative.
  long long sum = static_cast<long long>(config.UserData.CurMoney) + money;
  config.UserData.CurMoney = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  config.SaveJson();
  publishCurrency();
}

bool SenceManger::MinusMoney(int money) {
  ConfigManger& config = ConfigManger::Instance();
  // Takes the whole price or nothing: with 300 held and 500 asked, the balance stays 300 and the
  // add-money panel opens; exactly enough passes. While no panel opener is registered,
  // ShowAddMoney throws, so the caller gets an exception instead of false.
  if (config.UserData.CurMoney < money) {
    GameUtil::ShowAddMoney(true);
    return false;
  }
  config.UserData.CurMoney -= money;
  config.SaveJson();
  publishCurrency();
  return true;
}

void SenceManger::LoadRewardAd(std::function<void()> videoCompleteAction) {
  // Stored before the request, so the reward is in place however soon the video ends. A newer
  // request replaces one still pending, and without a front the action stays stored for the next
  // completion.
  _videoCompleteAction = std::move(videoCompleteAction);
  if (ADExample) {
    ADExample->LoadRewardAd();
  } else {
    engine::Log::warning("a rewarded video was asked for before the video front registered");
  }
}

void SenceManger::OnVideoComplete() {
  // Counted from the frame in which the video ended, not from the one that picks the
  // work up: a completion between frames or from the SDK's thread still pays at the
  // next frame.
  engine::MainThread::postNextFrame([this] { CompleteVideo(); });
}

void SenceManger::CompleteVideo() {
  if (_videoCompleteAction) {
    // Runs a copy, because the action may itself call LoadRewardAd, and assigning the member would
    // destroy the function while it runs.
    auto reward = _videoCompleteAction;
    reward();
    // Cleared only once it ran through; one stored meanwhile goes too.
    _videoCompleteAction = nullptr;
  } else {
    // No action is pending, or an empty one was stored, so the video pays a flat 5000.
    AddMoney(5000);
    GameUtil::ShowTips("获得5000灵石！");
  }
}
