#pragma once

#include <vector>

#include "game/race/ItemPlacement.h"

namespace engine {
class GameObject;
}
class SenceManger;

// The set-up of a run in the map scene just loaded, run by SenceManger::LoadingHero:
// the arena bounds, the route lines of the mode, the end marker and the start pose,
// the items on the grid or the routes, the rivals, and the player's hero and sword.
// It writes what it finds and spawns into the run's fields of SenceManger.
class RunSetUp {
 public:
  static void LoadingHero(SenceManger& flow);
  // Hands LoadingHero to the scene flow, which sits below the race.
  static void Register();

 private:
  explicit RunSetUp(SenceManger& flow);

  void LayOut();
  void ReadBoundary();
  void PlaceStartPose();
  void PlaceEndMarker();
  void SpawnItems(const std::vector<ItemPlacement::Item>& items);
  void SpawnRivals(int hero);
  void SpawnPlayer(int hero);
  static void AttachSword(engine::GameObject& hero, int weaponId);
  static engine::GameObject& AnimatorObject(engine::GameObject& hero);

  SenceManger& _flow;
};
