/*
 * Lays out one run in the loaded map scene and stores the results in SenceManger. LoadingHero
 * builds a short-lived RunSetUp around the flow and calls LayOut, which branches on the mode. Each
 * branch first settles MainLine, because the start pose, the end marker, the sampled items and the
 * rivals read from it. The player is spawned for every mode, and the scene root is shown last. A
 * missing object, component or route point is reported as a runtime error that names it.
 */
#include "game/race/RunSetUp.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "game/data/ConfigManger.h"
#include "game/data/GameMode.h"
#include "game/flow/RailHeading.h"
#include "game/flow/SenceManger.h"
#include "game/foundation/AudioManager.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/NPCAI.h"
#include "game/race/RouteSampler.h"
#include "game/race/TaskItem.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

namespace {

// Turns a failed lookup into an error with the object's name, so callers can chain on the returned
// reference without a null test.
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

// Callers ask for 2 points, since a position on the line also needs a neighbour to look at.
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
  // Reached only by a value outside the enum, as each listed kind returns above.
  return "";
}

}  // namespace

void RunSetUp::LoadingHero(SenceManger& flow) {
  RunSetUp(flow).LayOut();
}

void RunSetUp::Register() {
  SenceManger::RegisterSetUp(&RunSetUp::LoadingHero);
}

RunSetUp::RunSetUp(SenceManger& flow) : _flow(flow) {}

void RunSetUp::LayOut() {
  const int hero = ConfigManger::Instance().UserData.CurHeroID;
  // Set for every mode, so the camera is also switched off when the run is not a Task.
  _flow.VirtualCameraTask->setActive(_flow.Mode == GameMode::Task);
  ReadBoundary();
  if (_flow.Mode == GameMode::Exploration) {
    // The flag lets a line on an inactive object count too. This mode places no end marker; its
    // line serves only for the start pose, and the items come from the bounds read above.
    auto* start = requireObject("OnePieceRoot").getComponentInChildren<engine::LineRenderer>(true);
    if (!start)
      throw std::runtime_error("\"OnePieceRoot\" holds no line renderer");
    _flow.MainLine = start;
    PlaceStartPose();
    SpawnItems(ItemPlacement::Exploration(_flow.Boundary));
  } else if (_flow.Mode == GameMode::Task) {
    // The lanes are told apart by child order, not by name: child 0 is lane 1, child 1 the main
    // line and child 2 lane 3. Reordering them in the scene would change which line sets the
    // number of samples.
    Transform& lanes = requireObject("TaskLineRoot").transform();
    _flow.AuxiliaryLine_1 = requireLine(lanes.child(0)->gameObject());
    _flow.MainLine = requireLine(lanes.child(1)->gameObject());
    _flow.AuxiliaryLine_3 = requireLine(lanes.child(2)->gameObject());
    requirePoints(*_flow.MainLine, 2);
    _flow.TaskFollow->setPosition(_flow.MainLine->getPosition(0));
    // Facing along the rail from the start, so that the Task camera, which turns
    // with it, shows the rail ahead in the run's first frame.
    RailHeading::Face(*_flow.TaskFollow, _flow.MainLine->positions(), 1);
    // Copies the position TaskFollow was given above, so it has to come after that move.
    _flow.VirtualCameraTask->transform().setPosition(_flow.TaskFollow->position());
    PlaceEndMarker();
    PlaceStartPose();
    auto sampled =
        RouteSampler::SampleLanes(pointsOf(*_flow.AuxiliaryLine_1), pointsOf(*_flow.MainLine),
                                  pointsOf(*_flow.AuxiliaryLine_3));
    SpawnItems(ItemPlacement::Task(sampled));
  } else if (_flow.Mode == GameMode::Competition) {
    Transform& routes = requireObject("RaceLineRoot").transform();
    // The route is drawn anew for each run. The marker, start pose, items and rivals below all use
    // the drawn line, so the pick must come first.
    int pick = engine::Random::range(0, routes.childCount());
    _flow.MainLine = requireLine(routes.child(pick)->gameObject());
    PlaceEndMarker();
    PlaceStartPose();
    SpawnItems(ItemPlacement::Competition(RouteSampler::SampleLine(pointsOf(*_flow.MainLine))));
    SpawnRivals(hero);
  }
  SpawnPlayer(hero);
  // Comes last because the hero is built under this root while it is hidden; showing it earlier
  // would wake the models before they are placed and armed.
  _flow.SenceRoot->setActive(true);
}

// Each wall counts on one axis only: the X walls give x, the Z walls z. The values are x, z of
// pair 0, then x, z of pair 1, and this order must match the fields of Boundary.
void RunSetUp::ReadBoundary() {
  _flow.Boundary = {requireObject("AirWall_X_0").transform().position().x,
                    requireObject("AirWall_Z_0").transform().position().z,
                    requireObject("AirWall_X_1").transform().position().x,
                    requireObject("AirWall_Z_1").transform().position().z};
}

// The marker looks back along the last segment. With 2 points, last is 1 and it looks at point 0,
// which is why fewer points are refused.
void RunSetUp::PlaceEndMarker() {
  requirePoints(*_flow.MainLine, 2);
  int last = _flow.MainLine->positionCount() - 1;
  _flow.EndPos->transform().setPosition(_flow.MainLine->getPosition(last));
  _flow.EndPos->setActive(true);
  _flow.EndPos->transform().lookAt(_flow.MainLine->getPosition(last - 1));
}

void RunSetUp::PlaceStartPose() {
  requirePoints(*_flow.MainLine, 2);
  Transform& t = _flow.WeaponRB->transform();
  t.setLocalPosition(_flow.MainLine->getPosition(0));
  // Turned after the move, because the direction is taken from where the sword stands.
  t.lookAt(_flow.MainLine->getPosition(1));
}

void RunSetUp::SpawnItems(const std::vector<ItemPlacement::Item>& items) {
  for (const auto& item : items) {
    // Made straight under the item root: it sits at the origin unrotated, so this is
    // the same pose as parenting afterwards, and the hidden root keeps the new item
    // asleep until the run shows it instead of waking it twice.
    GameObject& object =
        engine::Resources::instantiate(templateOf(item.kind), &_flow.ItemRoot->transform());
    if (item.kind == ItemPlacement::Kind::SpeedItem)
      object.setName("SpeedItem");
    object.transform().setPosition(item.position);
    Ref<Transform> t(object.transform());
    // Each kind goes into its own list of the flow. Only hidden weapons and Task items carry a
    // lane; if a template lacks the marker component, the lane is dropped but the item is still
    // listed.
    switch (item.kind) {
      case ItemPlacement::Kind::SpeedItem:
        _flow.SpeedItemList.push_back(t);
        break;
      case ItemPlacement::Kind::BigStoneItem:
        _flow.BigStoneItemList.push_back(t);
        break;
      case ItemPlacement::Kind::StoneItem:
        _flow.StoneItemList.push_back(t);
        break;
      case ItemPlacement::Kind::HiddenWeapon:
        if (auto* marker = object.getComponent<HiddenWeapon>())
          marker->IndexLine = item.lane;
        _flow.HideWeaponList.push_back(t);
        break;
      case ItemPlacement::Kind::TaskItem:
        if (auto* marker = object.getComponent<TaskItem>())
          marker->IndexLine = item.lane;
        _flow.TaskItemList.push_back(t);
        break;
    }
  }
}

// The rivals are the heroes 1 to 3 that the player did not choose. With hero 2, hero 1 starts 5
// units to the lower x side as rival 1, and hero 3 starts 5 units to the higher side as rival 2.
void RunSetUp::SpawnRivals(int hero) {
  int n = 0;
  for (int j = 1; j <= 3; ++j) {
    if (j == hero)
      continue;
    Vec3 p = _flow.MainLine->getPosition(0);
    float x = n == 0 ? p.x - 5.0f : (n == 1 ? p.x + 5.0f : p.x);
    GameObject& rival = engine::Resources::instantiate(*_flow.NPCWeaponTem);
    auto& npc = rival.addComponent<NPCAI>();
    // Raised only after x is worked out: n counts from 0 for the offset, while Index counts from
    // 1.
    npc.Index = ++n;
    rival.transform().setParent(&_flow.NPCRoot->transform(), true);
    rival.transform().setPosition({x, p.y, p.z});
    // Switched on once Index, parent and position are set, so code that runs on activation can
    // read them.
    rival.setActive(true);
    GameObject& model = engine::Resources::instantiate("Prefabs/hero/hero_0" + std::to_string(j));
    model.transform().setParent(&rival.transform(), true);
    model.transform().setLocalPosition({0, 0, 0});
    _flow.NPCAIList.push_back(Ref<NPCAI>(npc));
    AttachSword(model, engine::Random::range(1, 6));
  }
}

void RunSetUp::SpawnPlayer(int hero) {
  GameObject& model = engine::Resources::instantiate("Prefabs/hero/hero_0" + std::to_string(hero));
  model.transform().setParent(&_flow.HeroRoot->transform(), true);
  model.transform().setLocalRotation(engine::Quat::identity());
  model.transform().setLocalPosition({0, 0, 0});
  // The effect paths start at the object that holds the animator, which may be a child of the
  // model, so they are not searched from the model itself.
  GameObject& animated = AnimatorObject(model);
  _flow.PlayerAnimator = animated.getComponent<engine::Animator>();
  Transform& at = animated.transform();
  _flow.Effect_Upgrades = at.findRequired("All/effect_Upgrades").gameObject();
  _flow.Effect_qiuck_trave = at.findRequired("All/effect_qiuck_trave").gameObject();
  _flow.Effect_attck = at.findRequired("All/effect_attck").gameObject();
  // Normal time follows the time scale, so the hero's animation stands still while the scale is 0.
  _flow.PlayerAnimator->setUpdateMode(engine::AnimatorUpdateMode::Normal);
  AudioManager::Current().PlayAudio("say_" + std::to_string(hero), false, 0.5f);
  // The player carries the weapon saved in the user data, whereas rivals get a random one.
  AttachSword(model, ConfigManger::Instance().UserData.CurWeaponID);
}

GameObject& RunSetUp::AnimatorObject(GameObject& hero) {
  // The models are still under the hidden scene root here, so inactive ones count.
  auto* animator = hero.getComponentInChildren<engine::Animator>(true);
  if (!animator)
    throw std::runtime_error("hero model \"" + hero.name() + "\" has no animator");
  return animator->gameObject();
}

// Hangs a sword on the model's weapon anchor; id 3 loads "weapone_3_a". The model must exist
// first, since the anchor is searched below its animator.
void RunSetUp::AttachSword(GameObject& hero, int weaponId) {
  Transform& anchor = AnimatorObject(hero).transform().findRequired("All/weapon/weapon");
  GameObject& sword =
      engine::Resources::instantiate("Prefabs/Weapon/weapone_" + std::to_string(weaponId) + "_a");
  sword.transform().setParent(&anchor, false);
  // The local pose is reset so that the sword takes the anchor's place, turn and size, whatever
  // pose its template had.
  sword.transform().setLocalRotation(engine::Quat::identity());
  sword.transform().setLocalScale({1, 1, 1});
  sword.transform().setLocalPosition({0, 0, 0});
}
