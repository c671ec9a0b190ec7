#pragma once

#include "engine/core/Component.h"

// P writes a screenshot into the data folder, named as every debug picture is
// (DebugScreenshot).
class TestQQ : public engine::Component {
  ENGINE_COMPONENT(TestQQ)
 protected:
  void update() override;
};
