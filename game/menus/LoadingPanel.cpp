/*
 * Ignores clicks entirely, without passing them to the base class.
 */
#include "game/menus/LoadingPanel.h"

void LoadingPanel::OnClick(const std::string& /*btnName*/, engine::ui::Button* /*button*/) {}
