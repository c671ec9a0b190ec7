#pragma once

#include <initializer_list>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/foundation/UIPanelBase.h"
#include "tests/game/support/AssetOverlay.h"

// A panel with no controls, standing in for the templates of parts of the game a
// test leaves out, so that opening them works and shows nothing.
class StandInPanel : public UIPanelBase {
  ENGINE_COMPONENT(StandInPanel)

 public:
  // Registers the stand-in and writes a template of it under each panel name.
  static void standIn(engine::Engine& engine, AssetOverlay& overlay,
                      std::initializer_list<const char*> panelNames) {
    engine.registry().add<StandInPanel>();
    for (const char* name : panelNames) {
      overlay.write(
          std::string("Prefabs/UI/") + name + ".json",
          R"({ "components": [ { "type": "RectTransform" }, { "type": "StandInPanel" } ] })");
    }
  }
};
