#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/MessageManager.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"

// The tips toast on the System layer: every tip shows at full alpha for a second,
// then fades out over half a second, in scaled game time.
class SystemPanel : public UIPanelBase {
  ENGINE_COMPONENT(SystemPanel)
 public:
  void serialize(engine::Fields& fields) override;
  void OnTipsMessageHandler(const MessageManager::TipsMessage& tipsMessage);

  engine::Ref<engine::ui::CanvasGroup> TipsRoot;
  PanelControl<engine::ui::Text> TxtTips{this, "TxtTips"};

  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kFadeSeconds = 0.5f;

 protected:
  void onEnable() override;
  void onDisable() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  void StopToast();

  engine::Tween _sequenceTips;
};
