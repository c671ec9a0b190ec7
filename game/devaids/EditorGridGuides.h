#pragma once

#include "engine/core/Component.h"

// A marker for the editor's grid guides; it does nothing in the game.
class EditorGridGuides : public engine::Component {
  ENGINE_COMPONENT(EditorGridGuides)
};
