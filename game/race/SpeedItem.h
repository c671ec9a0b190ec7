#pragma once

#include "engine/core/Component.h"

// Marks a speed pick-up; the contact trigger knows it by its object name "SpeedItem".
class SpeedItem : public engine::Component {
  ENGINE_COMPONENT(SpeedItem)
};
