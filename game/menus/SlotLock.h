#pragma once

class PanelControlSlot;

// The slots of the hero and sword rows ("BtnComItem_1", ...) show at a glance what
// the player does not own yet: the picture dimmed, a lock over it.
class SlotLock {
 public:
  // The children a slot needs for it.
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kLock = "Lock";

  static void Show(const PanelControlSlot& slot, bool locked);
};
