#pragma once

#include <string>

#include "engine/core/Component.h"

// P writes a screenshot into the data folder, named by the local time in
// milliseconds since the start of year 1 followed by "Screenshot.png".
class TestQQ : public engine::Component {
  ENGINE_COMPONENT(TestQQ)
 public:
  static std::string ScreenshotName();

 protected:
  void update() override;
};
