#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/DownloadListener.h"
#include "engine/sdk/MediationManager.h"
#include "engine/sdk/PlayAgainController.h"
#include "engine/sdk/RewardAdInteractionListener.h"

namespace engine {

class RewardVideoOverlay;

// A loaded rewarded video. Shown once, full-screen: watched to the end it reports
// completion and the reward, then closes; closed early it reports a skip and the
// close. After a completion the play-again controller may be offered a second
// video, reported to the second-video listener. Every callback comes on the main
// thread (this stand-in has no thread of its own for them).
class RewardVideoAd : public std::enable_shared_from_this<RewardVideoAd> {
 public:
  struct Options {
    double videoSeconds = 5.0;
    bool offersSecondVideo = false;
  };

  RewardVideoAd(Options options, MediationManager mediation);
  ~RewardVideoAd();
  RewardVideoAd(const RewardVideoAd&) = delete;
  RewardVideoAd& operator=(const RewardVideoAd&) = delete;

  void setRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener,
                                      bool callbackOnMainThread);
  void setRewardPlayAgainInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener,
                                             bool callbackOnMainThread);
  void setDownloadListener(std::shared_ptr<DownloadListener> listener, bool callbackOnMainThread);
  void setRewardPlayAgainController(std::shared_ptr<PlayAgainController> controller,
                                    bool callbackOnMainThread);

  // Opens the video. A video is shown once; a disposed one never.
  void showRewardVideoAd();
  // Takes a video still on screen away without a word to the listeners, and lets
  // them go.
  void dispose();

  bool disposed() const { return disposed_; }
  bool showing() const { return phase_ == Phase::First || phase_ == Phase::Second; }
  bool playingSecondVideo() const { return phase_ == Phase::Second; }
  const MediationManager& getMediationManager() const { return mediation_; }
  RewardVideoOverlay* overlay() const;

  // The advertised app, as the download listener hears of it.
  static constexpr const char* kAppName = "示例应用";
  static constexpr const char* kFileName = "demo_app.apk";
  static constexpr std::int64_t kAppBytes = 48ll * 1024 * 1024;
  static constexpr double kDownloadSeconds = 3.0;

 private:
  enum class Phase { Ready, First, Second, Closed };
  enum class Download { Idle, Active, Paused, Installed };

  void closePressed();
  void barPressed();
  void playedToEnd();
  void frame();
  bool offerSecondVideo();
  void finish();
  RewardAdInteractionListener* listener() const;
  void downloadStep(double now);
  void showDownload();

  Options options_;
  MediationManager mediation_;
  Phase phase_ = Phase::Ready;
  bool disposed_ = false;
  std::shared_ptr<RewardAdInteractionListener> interaction_;
  std::shared_ptr<RewardAdInteractionListener> againInteraction_;
  std::shared_ptr<DownloadListener> download_;
  std::shared_ptr<PlayAgainController> playAgain_;
  int playAgainCount_ = 0;
  Ref<RewardVideoOverlay> overlay_;

  Download downloadState_ = Download::Idle;
  std::int64_t downloadedBytes_ = 0;
  double downloadTickAt_ = 0.0;
  double downloadReportedAt_ = 0.0;
};

}  // namespace engine
