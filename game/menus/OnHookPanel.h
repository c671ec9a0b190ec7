#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControl.h"
#include "game/foundation/UIPanelBase.h"

// The idle retreat: stones accrue on the server clock while the player is away,
// at an hourly rate that grows with the Exploration levels of the player's maps,
// claimed at most once an hour, doubled by a rewarded video.
class OnHookPanel : public UIPanelBase {
  ENGINE_COMPONENT(OnHookPanel)
 public:
  void serialize(engine::Fields& fields) override;
  void Refresh() override;

  // The retreat effect whose mask fills with the elapsed time.
  engine::Ref<engine::ParticleSystem> VxParticleSystem;

  PanelControl<engine::ui::Text> TxtAddMoney{this, "TxtAddMoney"};    // the hourly rate
  PanelControl<engine::ui::Text> TxtCountdown{this, "TxtCountdown"};  // the elapsed retreat
  PanelControl<engine::ui::Image> CanReceive{this, "CanReceive"};
  PanelControl<engine::ui::Button> BtnReceive{this, "BtnReceive"};
  PanelControl<engine::ui::Button> BtnAD{this, "BtnAD"};
  PanelControl<engine::ui::Button> BtnClose{this, "BtnClose"};

  bool IsReceivable() const { return _canReceive; }
  int Income() const { return _income; }
  int IncomePerHour() const { return _income_hour; }

  static constexpr float kRefreshSeconds = 0.5f;

 protected:
  void start() override;
  void update() override;
  void OnClick(const std::string& btnName, engine::ui::Button* button) override;

 private:
  void Receive();
  void AskDoubleVideo();
  static void OnDoubleVideoComplete(engine::Ref<OnHookPanel> panel, int income);
  void ShowMask(int elapsed);

  bool _canReceive = false;
  int _adCD = 3600;      // seconds between claims
  int _adCDMax = 86400;  // the most elapsed time that counts
  int _totalLevel = 0;
  float _updateTime = 0.0f;
  bool _pastFirstFrame = false;
  int _income = 0;
  int _income_hour = 0;
};
