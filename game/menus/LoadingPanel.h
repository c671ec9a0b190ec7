#pragma once

#include "game/foundation/UIPanelBase.h"

// The loading screen that covers scene changes; the scene flow shows and hides it.
class LoadingPanel : public UIPanelBase {
  ENGINE_COMPONENT(LoadingPanel)

 protected:
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;
};
