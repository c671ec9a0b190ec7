#pragma once

#include <vector>

#include "engine/render/Draw2D.h"

namespace engine {

// The overlays that the renderer draws after the 3D frame, lowest order first.
class OverlayRegistry {
 public:
  static void add(Overlay2D* overlay);
  static void remove(Overlay2D* overlay);
  // Sorted by order; ties keep the order of registration.
  static std::vector<Overlay2D*> sorted();
};

}  // namespace engine
