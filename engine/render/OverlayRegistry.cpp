/*
 * Keeps one list of overlays for the whole process, without owning them: an overlay must be
 * removed before it is destroyed, or the next sorted() would call into a dead object.
 */
#include "engine/render/OverlayRegistry.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Overlay2D*>& overlays() {
  static std::vector<Overlay2D*> list;
  return list;
}

}  // namespace

void OverlayRegistry::add(Overlay2D* overlay) {
  auto& list = overlays();
  if (std::find(list.begin(), list.end(), overlay) == list.end())
    list.push_back(overlay);
}

void OverlayRegistry::remove(Overlay2D* overlay) {
  auto& list = overlays();
  list.erase(std::remove(list.begin(), list.end(), overlay), list.end());
}

std::vector<Overlay2D*> OverlayRegistry::sorted() {
  // Sorting a copy leaves the registration order intact for breaking later ties.
  std::vector<Overlay2D*> list = overlays();
  std::stable_sort(list.begin(), list.end(), [](Overlay2D* a, Overlay2D* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  return list;
}

}  // namespace engine
