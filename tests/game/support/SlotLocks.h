#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/NumberedControls.h"
#include "game/menus/SlotLock.h"

// The slots of a hero or sword row that show their lock, '1' each, first to last.
// A locked slot's picture must be dimmed, and only then.
inline std::string ShownSlotLocks(const NumberedControls<engine::ui::Button>& slots) {
  std::string out;
  for (int i = slots.First(); i <= slots.Last(); ++i) {
    const bool locked = slots[i].Child(SlotLock::kLock).activeSelf();
    const float tint = slots[i].Child(SlotLock::kIcon).getComponent<engine::ui::Image>()->color().r;
    EXPECT_EQ(locked, tint < 0.9f) << "slot " << i << ": dimmed exactly while locked";
    out += locked ? '1' : '0';
  }
  return out;
}
