/*
 * Translates between layer numbers, their names and bit masks by walking one small fixed table.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Numbers 3, 6 and 7 have no entry, so a layer number is not an index into this table.
constexpr std::array<std::pair<int, std::string_view>, 11> kLayerNames{{
    {LayerMask::kDefault, "Default"},
    {LayerMask::kTransparentFX, "TransparentFX"},
    {LayerMask::kIgnoreRaycast, "Ignore Raycast"},
    {LayerMask::kWater, "Water"},
    {LayerMask::kUI, "UI"},
    {LayerMask::kGround, "Ground"},
    {LayerMask::kObstacle, "Obstacle"},
    {LayerMask::kItem, "Item"},
    {LayerMask::kPlayer, "Player"},
    {LayerMask::kRival, "Rival"},
    {LayerMask::kStone, "Stone"},
}};

}  // namespace

// "Ground" and "Stone" give 1 << 8 | 1 << 13 = 8448. Repeated names change nothing, and an empty
// list gives 0, a mask that matches no layer.
int LayerMask::getMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    int layer = nameToLayer(name);
    if (layer >= 0)
      mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::nameToLayer(std::string_view name) {
  for (const auto& [layer, layerName] : kLayerNames) {
    if (layerName == name)
      return layer;
  }
  return -1;
}

std::string_view LayerMask::layerToName(int layer) {
  for (const auto& [number, layerName] : kLayerNames) {
    if (number == layer)
      return layerName;
  }
  return {};
}

}  // namespace engine
