#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

// Named object layers (GameObject::layer, 0..31) and masks of them (bit n = layer n).
// The fixed table the scenes and the game use:
//    0 "Default"         8 "Ground"    (terrain and floors the flight probes stand on)
//    1 "TransparentFX"   9 "Obstacle"  (walls, rocks: the probes stop at them)
//    2 "Ignore Raycast" 10 "Item"      (pick-ups and hazards, trigger colliders)
//    4 "Water"          11 "Player"    (the player's sword carrier)
//    5 "UI"             12 "Rival"     (the rival racers)
//                       13 "Stone"     (spirit stones, trigger colliders the magnet looks for)
// Every other layer number has no name.
class LayerMask {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kTransparentFX = 1;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;
  static constexpr int kGround = 8;
  static constexpr int kObstacle = 9;
  static constexpr int kItem = 10;
  static constexpr int kPlayer = 11;
  static constexpr int kRival = 12;
  static constexpr int kStone = 13;

  static constexpr int kEverything = ~0;
  // What a query looks at when the caller names no mask: all but "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);

  // The mask of the named layers; names that are not in the table add nothing.
  static int getMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int getMask(const Names&... names) {
    return getMask({std::string_view(names)...});
  }
  // -1 for a name that is not in the table.
  static int nameToLayer(std::string_view name);
  // Empty for a layer without a name.
  static std::string_view layerToName(int layer);
  static bool contains(int mask, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
  }
};

}  // namespace engine
