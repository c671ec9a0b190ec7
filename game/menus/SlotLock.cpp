#include "game/menus/SlotLock.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "game/foundation/PanelControlSlot.h"

namespace {

// Dark and a little see-through, so that the lock in front stands out.
const engine::Color kLockedTint{0.42f, 0.44f, 0.5f, 0.75f};

}  // namespace

void SlotLock::Show(const PanelControlSlot& slot, bool locked) {
  slot.Child(kLock).setActive(locked);
  if (auto* icon = slot.Child(kIcon).getComponent<engine::ui::Image>())
    icon->setColor(locked ? kLockedTint : engine::Color::white());
}
