#pragma once

#include <memory>
#include <string>
#include <thread>

#include "engine/core/Ref.h"
#include "engine/sdk/AdConfig.h"
#include "engine/sdk/RewardVideoAd.h"
#include "game/flow/RewardedVideoFront.h"

namespace engine::ui {
class Text;
}

// The game's front to the rewarded-video service. When it starts it initialises
// the service; one frame after the service reports, it registers itself as
// SenceManger::ADExample, through which the panels' reward requests reach it. A
// request loads one video and shows it as soon as it has loaded; only a video
// watched to the end pays, through SenceManger::OnVideoComplete. Every callback
// is logged and, on the main thread, written to the status line.
//
// The front outlives scene loads, so that the videos of a run (revive, doubled
// result) reach it; a front created later replaces it when it registers.
class Example : public RewardedVideoFront {
  ENGINE_COMPONENT(Example)
 public:
  void serialize(engine::Fields& fields) override;

  void LoadRewardAd() override;
  void ShowRewardAd();
  void InitADSDK();

  // The status line: written only from the main thread.
  void SetInformation(const std::string& text);

  engine::Ref<engine::ui::Text> information;
  std::shared_ptr<engine::RewardVideoAd> rewardAd;

  static std::thread::id MainThreadId;
  static int MNowPlayAgainCount;
  static int MNextPlayAgainCount;
  static bool useMediation;

  // Every log line of the front starts with it.
  static constexpr const char* kLogPrefix = "[RewardAd] ";
  // "True" on the thread recorded in MainThreadId, else "False".
  static const char* OnMainThread();

 protected:
  void awake() override;
  void start() override;

 private:
  static engine::AdConfig::Mediation GetMediationConfig();
  static engine::AdConfig::Privacy GetPrivacyConfiguration();
  // Comes on the service's thread: it must not touch the component, so it gets
  // the reference that InitADSDK took on the main thread.
  static void SdkInitCallback(engine::Ref<Example> front, bool success, const std::string& message);
  static void Register(engine::Ref<Example> front);
};
