#pragma once

#include "engine/ui/Text.h"

namespace engine::ui {

// A label whose text carries tags: <color=#rrggbb>..</color>, <size=n>..</size>,
// <b>..</b>. A kind of Text, so code asking for a Text finds it too.
class RichText : public Text {
  ENGINE_COMPONENT(RichText)
 public:
  RichText() { richText_ = true; }
};

}  // namespace engine::ui
