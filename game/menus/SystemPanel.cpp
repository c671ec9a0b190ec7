/*
 * Shows tips as a toast for as long as the panel is enabled, since it subscribes in onEnable and
 * unsubscribes in onDisable. A single sequence in _sequenceTips drives the toast, so a new tip
 * replaces the one on screen instead of queueing behind it.
 */
#include "game/menus/SystemPanel.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiTween.h"

void SystemPanel::serialize(engine::Fields& fields) {
  fields.field("TipsRoot", TipsRoot);
}

void SystemPanel::onEnable() {
  MessageManager::Instance().OnTipsMessageHandler.subscribe(this,
                                                            &SystemPanel::OnTipsMessageHandler);
}

void SystemPanel::onDisable() {
  MessageManager::Instance().OnTipsMessageHandler.unsubscribe(this,
                                                              &SystemPanel::OnTipsMessageHandler);
  StopToast();
}

void SystemPanel::OnClick(const std::string& /*btnName*/, engine::ui::Button* /*button*/) {}

void SystemPanel::StopToast() {
  _sequenceTips.kill();
  _sequenceTips = engine::Tween();
}

void SystemPanel::OnTipsMessageHandler(const MessageManager::TipsMessage& tipsMessage) {
  // The old sequence must end first, or its fade would go on lowering the alpha of the new tip.
  StopToast();
  // A tip can come from anywhere in the game: a damaged toast must not fail its sender.
  if (engine::ui::Text* text = TxtTips.get())
    text->setText(tipsMessage.StrTips);
  if (!TipsRoot)
    return;
  TipsRoot->setAlpha(1.0f);
  _sequenceTips = engine::Tween::sequence();
  // The steps run one after the other: 1.0 s of hold and 0.5 s of fade make the toast invisible
  // after 1.5 s.
  _sequenceTips.appendInterval(kHoldSeconds);
  _sequenceTips.append(engine::ui::UiTween::fade(*TipsRoot, 0.0f, kFadeSeconds));
  _sequenceTips.linkTo(gameObject());
}
