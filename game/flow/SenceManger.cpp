#include "game/flow/SenceManger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Routines.h"
#include "game/data/ConfigManger.h"
#include "game/flow/RailHeading.h"
#include "game/flow/RouteSampler.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameUtil.h"
#include "game/foundation/MessageManager.h"
#include "game/foundation/UIManager.h"
#include "game/menus/LoadingPanel.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/NPCAI.h"
#include "game/race/TaskItem.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

namespace {

const char* kMainScene = "Scenes/Main";
constexpr double kLoadDelayMs = 200.0;

Transform& requireChild(Transform& parent, const std::string& path) {
  Transform* child = parent.find(path);
  if (!child)
    throw std::runtime_error("\"" + parent.gameObject().name() + "\" has no child \"" + path +
                             "\"");
  return *child;
}

GameObject& requireObject(const std::string& name) {
  GameObject* object = GameObject::find(name);
  if (!object)
    throw std::runtime_error("the map scene has no active object \"" + name + "\"");
  return *object;
}

std::vector<Vec3> pointsOf(const engine::LineRenderer& line) {
  std::vector<Vec3> points;
  for (int i = 0; i < line.positionCount(); ++i)
    points.push_back(line.getPosition(i));
  return points;
}

engine::LineRenderer& requireLine(GameObject& object) {
  auto* line = object.getComponent<engine::LineRenderer>();
  if (!line)
    throw std::runtime_error("\"" + object.name() + "\" carries no line renderer");
  return *line;
}

void requirePoints(const engine::LineRenderer& line, int count) {
  if (line.positionCount() < count) {
    throw std::runtime_error("route line \"" + line.gameObject().name() + "\" has fewer than " +
                             std::to_string(count) + " points");
  }
}

const char* templateOf(ItemPlacement::Kind kind) {
  switch (kind) {
    case ItemPlacement::Kind::SpeedItem:
      return "Prefabs/Item/SpeedItem";
    case ItemPlacement::Kind::BigStoneItem:
      return "Prefabs/Item/BigStoneItem";
    case ItemPlacement::Kind::StoneItem:
      return "Prefabs/Item/StoneItem";
    case ItemPlacement::Kind::HiddenWeapon:
      return "Prefabs/Item/HiddenWeapon";
    case ItemPlacement::Kind::TaskItem:
      return "Prefabs/Item/TaskItem";
  }
  return "";
}

void publishCurrency() {
  auto& handlers = MessageManager::Instance().OnUpdateCurrencyMessageHandler;
  if (!handlers.empty())
    handlers.publish();
}

}  // namespace

SenceManger::SenceManger() {
  SenceList = {"Scenes/Map/Demo_Scene_Field",   "Scenes/Map/Demo_Scene_Hill",
               "Scenes/Map/Demo_Scene_Lake_1",  "Scenes/Map/Demo_Scene_Lake_2",
               "Scenes/Map/Demo_Scene_Lake_3",  "Scenes/Map/Demo_Scene_Pines_1",
               "Scenes/Map/Demo_Scene_Pines_2", "Scenes/Map/Demo_Scene_Puddle"};
  GameObject& root = engine::Resources::instantiate("Prefabs/SceneRoot");
  SenceRoot = root;
  Transform& t = root.transform();
  Transform& weaponRoot = requireChild(t, "WeaponRoot");
  WeaponRB = weaponRoot.gameObject().getComponent<engine::Rigidbody>();
  if (!WeaponRB)
    throw std::runtime_error("\"WeaponRoot\" has no rigid body");
  HeroRoot = requireChild(weaponRoot, "HeroRoot").gameObject();
  ItemRoot = requireChild(t, "ItemRoot").gameObject();
  NPCRoot = requireChild(t, "NPCRoot").gameObject();
  NPCWeaponTem = requireChild(t, "NPCWeaponTem").gameObject();
  EndPos = requireChild(t, "EndPos").gameObject();
  VirtualCameraTask = requireChild(t, "VirtualCameraTask").gameObject();
  TaskFollow = requireChild(t, "TaskFollow");
  RadialBlurVolume = requireChild(t, "Global Volume").gameObject().getComponent<engine::Volume>();
  GameObject::dontDestroyOnLoad(root);
  root.setActive(false);
}

// ---------------------------------------------------------------- scene flow

void SenceManger::LoadCurScene() {
  int mapId = ConfigManger::Instance().UserData.CurMapID;
  if (mapId < 1 || mapId > static_cast<int>(SenceList.size())) {
    throw std::out_of_range("no map scene for map id " + std::to_string(mapId));
  }
  ShowLoadingThenLoad(SenceList[mapId - 1], true);
}

void SenceManger::ShowLoadingThenLoad(const std::string& scenePath, bool toMap) {
  UIManager::Instance().ShowPanel<LoadingPanel>(
      UILayer_Enum::Top, [this, scenePath, toMap](LoadingPanel*) {
        engine::Routines::start(LoadSceneAfterWait(scenePath, toMap));
      });
}

engine::Routine SenceManger::LoadSceneAfterWait(std::string scenePath, bool toMap) {
  co_await engine::waitRealMs(kLoadDelayMs);
  engine::World& world = engine::World::current();
  world.loadScene(scenePath);
  if (toMap) {
    _loadedHandler = world.subscribeSceneLoaded([this](engine::Scene& s) { loadedEve(s); });
  } else {
    _loadedHandler = world.subscribeSceneLoaded([this](engine::Scene& s) { OnMainLoaded(s); });
  }
}

void SenceManger::loadedEve(engine::Scene& /*s*/) {
  _loadedHandler.disconnect();
  engine::Routines::start(MapLoaded());
}

engine::Routine SenceManger::MapLoaded() {
  LoadingHero();
  UIManager::Instance().ShowPanel<UIPanelBase>("BattlePanel", UILayer_Enum::Middle);
  Start = true;
  co_await engine::waitFrames(2);
  if (PlayerAnimator)
    PlayerAnimator->play("show", 0, 0.0f);
  UIManager::Instance().HidePanel<LoadingPanel>(true);
}

void SenceManger::StartGame() {
  _battleBgSound = engine::Random::range(1, 3);
  AudioManager::Current().PlayAudio("Battle_" + std::to_string(_battleBgSound), true, 0.5f);
  GameTime = 0;
  ReachEndPos = false;
  AddStone = 0;
  DeadCount = 0;
  Ranking = 0;
  CurTaskItemCount = 0;
  NeedTaskItemCount = 100;
  if (Mode == 1)
    return;
  for (auto* line : {MainLine.get(), AuxiliaryLine_1.get(), AuxiliaryLine_3.get()}) {
    if (line)
      line->setEnabled(true);
  }
}

void SenceManger::EndGame() {
  AudioManager::Current().PauseAudio("Battle_" + std::to_string(_battleBgSound));
  GameTime = 0;
  ReachEndPos = false;
  AddStone = 0;
  StoneItemList.clear();
  HideWeaponList.clear();
  SpeedItemList.clear();
  BigStoneItemList.clear();
  TaskItemList.clear();
  NPCAIList.clear();
  // Destruction waits for the end of the frame, so each loop sees every child.
  for (auto* root : {ItemRoot.get(), NPCRoot.get(), HeroRoot.get()}) {
    if (!root)
      continue;
    for (Transform* child : root->transform().children())
      GameObject::destroy(child->gameObject());
  }
  for (auto* line : {&MainLine, &AuxiliaryLine_1, &AuxiliaryLine_3}) {
    if (*line)
      (*line)->setEnabled(false);
    line->reset();
  }
  SenceRoot->setActive(false);
  LoadMainScene();
}

void SenceManger::LoadMainScene() {
  UIManager::Instance().HidePanel("BattlePanel", true);
  ShowLoadingThenLoad(kMainScene, false);
}

void SenceManger::OnMainLoaded(engine::Scene& /*s*/) {
  _loadedHandler.disconnect();
  UIManager::Instance().ShowPanel<UIPanelBase>("LobbyPanel", UILayer_Enum::Middle);
  UIManager::Instance().HidePanel<LoadingPanel>(true);
}

void SenceManger::ShowRadialBlurVolume(float fTime) {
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
  float a = std::atan2(endPoint.x - startPoint.x, endPoint.z - startPoint.z) * 57.295776f;
  Vec3 r = startPoint;
  r.x = (a < -105.0f || a > 105.0f) ? startPoint.x - distance : startPoint.x + distance;
  if (a >= 75.0f && a <= 105.0f) {
    r.z = startPoint.z - distance;
  } else if (a >= -105.0f && a <= -75.0f) {
    r.z = startPoint.z + distance;
  }
  return r;
}

// ---------------------------------------------------------------- run set-up

void SenceManger::LoadingHero() {
  const int hero = ConfigManger::Instance().UserData.CurHeroID;
  VirtualCameraTask->setActive(Mode == 3);
  ReadBoundary();
  if (Mode == 1) {
    auto* start = requireObject("OnePieceRoot").getComponentInChildren<engine::LineRenderer>(true);
    if (!start)
      throw std::runtime_error("\"OnePieceRoot\" holds no line renderer");
    MainLine = start;
    PlaceStartPose();
    SpawnItems(ItemPlacement::Exploration(Boundary));
  } else if (Mode == 3) {
    Transform& lanes = requireObject("TaskLineRoot").transform();
    AuxiliaryLine_1 = requireLine(lanes.child(0)->gameObject());
    MainLine = requireLine(lanes.child(1)->gameObject());
    AuxiliaryLine_3 = requireLine(lanes.child(2)->gameObject());
    requirePoints(*MainLine, 2);
    TaskFollow->setPosition(MainLine->getPosition(0));
    // Facing along the rail from the start, so that the Task camera, which turns
    // with it, shows the rail ahead in the run's first frame.
    RailHeading::Face(*TaskFollow, MainLine->positions(), 1);
    VirtualCameraTask->transform().setPosition(TaskFollow->position());
    PlaceEndMarker();
    PlaceStartPose();
    auto sampled = RouteSampler::SampleLanes(pointsOf(*AuxiliaryLine_1), pointsOf(*MainLine),
                                             pointsOf(*AuxiliaryLine_3));
    SpawnItems(ItemPlacement::Task(sampled));
  } else if (Mode == 2) {
    Transform& routes = requireObject("RaceLineRoot").transform();
    int pick = engine::Random::range(0, routes.childCount());
    MainLine = requireLine(routes.child(pick)->gameObject());
    PlaceEndMarker();
    PlaceStartPose();
    SpawnItems(ItemPlacement::Competition(RouteSampler::SampleLine(pointsOf(*MainLine))));
    SpawnRivals(hero);
  }
  SpawnPlayer(hero);
  SenceRoot->setActive(true);
}

void SenceManger::ReadBoundary() {
  Boundary = {requireObject("AirWall_X_0").transform().position().x,
              requireObject("AirWall_Z_0").transform().position().z,
              requireObject("AirWall_X_1").transform().position().x,
              requireObject("AirWall_Z_1").transform().position().z};
}

void SenceManger::PlaceEndMarker() {
  requirePoints(*MainLine, 2);
  int last = MainLine->positionCount() - 1;
  EndPos->transform().setPosition(MainLine->getPosition(last));
  EndPos->setActive(true);
  EndPos->transform().lookAt(MainLine->getPosition(last - 1));
}

void SenceManger::PlaceStartPose() {
  requirePoints(*MainLine, 2);
  Transform& t = WeaponRB->transform();
  t.setLocalPosition(MainLine->getPosition(0));
  t.lookAt(MainLine->getPosition(1));
}

void SenceManger::SpawnItems(const std::vector<ItemPlacement::Item>& items) {
  for (const auto& item : items) {
    // Made straight under the item root: it sits at the origin unrotated, so this is
    // the same pose as parenting afterwards, and the hidden root keeps the new item
    // asleep until the run shows it instead of waking it twice.
    GameObject& object =
        engine::Resources::instantiate(templateOf(item.kind), &ItemRoot->transform());
    if (item.kind == ItemPlacement::Kind::SpeedItem)
      object.setName("SpeedItem");
    object.transform().setPosition(item.position);
    Ref<Transform> t(object.transform());
    switch (item.kind) {
      case ItemPlacement::Kind::SpeedItem:
        SpeedItemList.push_back(t);
        break;
      case ItemPlacement::Kind::BigStoneItem:
        BigStoneItemList.push_back(t);
        break;
      case ItemPlacement::Kind::StoneItem:
        StoneItemList.push_back(t);
        break;
      case ItemPlacement::Kind::HiddenWeapon:
        if (auto* marker = object.getComponent<HiddenWeapon>())
          marker->IndexLine = item.lane;
        HideWeaponList.push_back(t);
        break;
      case ItemPlacement::Kind::TaskItem:
        if (auto* marker = object.getComponent<TaskItem>())
          marker->IndexLine = item.lane;
        TaskItemList.push_back(t);
        break;
    }
  }
}

void SenceManger::SpawnRivals(int hero) {
  int n = 0;
  for (int j = 1; j <= 3; ++j) {
    if (j == hero)
      continue;
    Vec3 p = MainLine->getPosition(0);
    float x = n == 0 ? p.x - 5.0f : (n == 1 ? p.x + 5.0f : p.x);
    GameObject& rival = engine::Resources::instantiate(*NPCWeaponTem);
    auto& npc = rival.addComponent<NPCAI>();
    npc.Index = ++n;
    rival.transform().setParent(&NPCRoot->transform(), true);
    rival.transform().setPosition({x, p.y, p.z});
    rival.setActive(true);
    GameObject& model = engine::Resources::instantiate("Prefabs/hero/hero_0" + std::to_string(j));
    model.transform().setParent(&rival.transform(), true);
    model.transform().setLocalPosition({0, 0, 0});
    NPCAIList.push_back(Ref<NPCAI>(npc));
    AttachSword(model, engine::Random::range(1, 6));
  }
}

void SenceManger::SpawnPlayer(int hero) {
  GameObject& model = engine::Resources::instantiate("Prefabs/hero/hero_0" + std::to_string(hero));
  model.transform().setParent(&HeroRoot->transform(), true);
  model.transform().setLocalRotation(engine::Quat::identity());
  model.transform().setLocalPosition({0, 0, 0});
  GameObject& animated = AnimatorObject(model);
  PlayerAnimator = animated.getComponent<engine::Animator>();
  Transform& at = animated.transform();
  Effect_Upgrades = requireChild(at, "All/effect_Upgrades").gameObject();
  Effect_qiuck_trave = requireChild(at, "All/effect_qiuck_trave").gameObject();
  Effect_attck = requireChild(at, "All/effect_attck").gameObject();
  PlayerAnimator->setUpdateMode(engine::AnimatorUpdateMode::Normal);
  AudioManager::Current().PlayAudio("say_" + std::to_string(hero), false, 0.5f);
  AttachSword(model, ConfigManger::Instance().UserData.CurWeaponID);
}

GameObject& SenceManger::AnimatorObject(GameObject& hero) {
  // The models are still under the hidden scene root here, so inactive ones count.
  auto* animator = hero.getComponentInChildren<engine::Animator>(true);
  if (!animator)
    throw std::runtime_error("hero model \"" + hero.name() + "\" has no animator");
  return animator->gameObject();
}

void SenceManger::AttachSword(GameObject& hero, int weaponId) {
  Transform& anchor = requireChild(AnimatorObject(hero).transform(), "All/weapon/weapon");
  GameObject& sword =
      engine::Resources::instantiate("Prefabs/Weapon/weapone_" + std::to_string(weaponId) + "_a");
  sword.transform().setParent(&anchor, false);
  sword.transform().setLocalRotation(engine::Quat::identity());
  sword.transform().setLocalScale({1, 1, 1});
  sword.transform().setLocalPosition({0, 0, 0});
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
    auto reward = _videoCompleteAction;
    reward();
    // Cleared only once it ran through; one stored meanwhile goes too.
    _videoCompleteAction = nullptr;
  } else {
    AddMoney(5000);
    GameUtil::ShowTips("获得5000灵石！");
  }
}
