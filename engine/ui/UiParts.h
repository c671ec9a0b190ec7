#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The UI components of one object that drawing and raycasts look at, found in one
// pass. Type names are compared first: most components of a UI object are
// RectTransforms, and a failed dynamic_cast costs a string compare per base.
struct UiParts {
  std::array<CanvasGroup*, 2> groups{};
  std::size_t groupCount = 0;
  std::array<Graphic*, 4> graphics{};
  std::size_t graphicCount = 0;
  std::vector<Graphic*> moreGraphics;  // rarely used: a fifth graphic and on
  RectMask* mask = nullptr;

  explicit UiParts(const GameObject& object) {
    for (const auto& owned : object.components()) {
      Component* c = owned.get();
      if (c->destroyRequested())
        continue;
      const char* type = c->typeName();
      if (type == RectTransform::kTypeName)
        continue;
      if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
        if (groupCount < groups.size())
          groups[groupCount++] = group;
      } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
        if (graphicCount < graphics.size())
          graphics[graphicCount++] = graphic;
        else
          moreGraphics.push_back(graphic);
      } else if (auto* m = dynamic_cast<RectMask*>(c); m && !mask) {
        mask = m;
      }
    }
  }

  template <class F>
  void forEachGraphic(F&& f) const {
    for (std::size_t i = 0; i < graphicCount; ++i)
      f(*graphics[i]);
    for (Graphic* g : moreGraphics)
      f(*g);
  }
};

}  // namespace engine::ui
