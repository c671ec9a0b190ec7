#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "game/foundation/NumberedControls.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"

// Three grants of spirit stones, each paid for by one rewarded video and each
// with its own cooldown on the server clock. The last claim of each is in the
// save, so cooldowns survive restarts.
class AddMoneyPanel : public UIPanelBase {
  ENGINE_COMPONENT(AddMoneyPanel)
 public:
  void Refresh() override;

  // Each grant's button shows "ReceiveRoot" while ready, "CountdownRoot" while cooling down.
  NumberedControls<engine::ui::Button> BtnAdd_{
      this, "BtnAdd_", 1, 3, {"ReceiveRoot", "CountdownRoot"}};
  NumberedControls<engine::ui::Text> TxtCountdown_{this, "TxtCountdown_", 1, 3};
  PanelControl<engine::ui::Button> BtnClose{this, "BtnClose"};

  // Grant 1 to 3 is ready, as found by the last refresh.
  bool IsReady(int grant) const;

  static constexpr float kRefreshSeconds = 0.5f;

 protected:
  void start() override;
  void update() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  static std::int64_t& Stamp(int grant);
  static int Stones(int grant);
  int Cooldown(int grant) const;
  bool& ReadyFlag(int grant);
  void ShowGrant(int grant, std::int64_t now);
  void Claim(int grant);
  static void OnGrantVideoComplete(engine::Ref<AddMoneyPanel> panel, int grant);

  bool _receiveRoot_1 = false;
  bool _receiveRoot_2 = false;
  bool _receiveRoot_3 = false;
  int _adCD_1 = 180;
  int _adCD_2 = 300;
  int _adCD_3 = 600;
  float _updateTime = 0.0f;
  bool _pastFirstFrame = false;
};
