/*
 * Runs one rewarded video as a state machine, from Ready through First and perhaps Second to
 * Closed, and reports each step to the listeners. showRewardVideoAd opens the overlay and gives it
 * four callbacks; presses, frames and the end of playback then drive the rest through them. A
 * listener may dispose the video from inside a callback, so phase and pointers are tested again
 * after calls out. The simulated download behind the bar keeps its own state, which carries over
 * from the first video into the second.
 */
#include "engine/sdk/RewardVideoAd.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/sdk/RewardVideoOverlay.h"

namespace engine {

namespace {

const RewardAdInteractionListener::ExtraInfo kReward{{"rewardName", "奖励"}, {"rewardAmount", "1"}};
// Least gap between two progress reports to the download listener; the bar's caption still changes
// every frame.
constexpr double kDownloadReportSeconds = 0.5;

}  // namespace

RewardVideoAd::RewardVideoAd(Options options, MediationManager mediation)
    : options_(options), mediation_(std::move(mediation)) {}

RewardVideoAd::~RewardVideoAd() {
  if (RewardVideoOverlay* o = overlay_.get())
    o->close();
}

void RewardVideoAd::setRewardAdInteractionListener(
    std::shared_ptr<RewardAdInteractionListener> listener, bool /*callbackOnMainThread*/) {
  interaction_ = std::move(listener);
}

void RewardVideoAd::setRewardPlayAgainInteractionListener(
    std::shared_ptr<RewardAdInteractionListener> listener, bool /*callbackOnMainThread*/) {
  againInteraction_ = std::move(listener);
}

void RewardVideoAd::setDownloadListener(std::shared_ptr<DownloadListener> listener,
                                        bool /*callbackOnMainThread*/) {
  download_ = std::move(listener);
}

void RewardVideoAd::setRewardPlayAgainController(std::shared_ptr<PlayAgainController> controller,
                                                 bool /*callbackOnMainThread*/) {
  playAgain_ = std::move(controller);
}

RewardVideoOverlay* RewardVideoAd::overlay() const {
  return overlay_.get();
}

// May return null. Outside the second video, even once closed, this is the first video's listener.
RewardAdInteractionListener* RewardVideoAd::listener() const {
  return phase_ == Phase::Second ? againInteraction_.get() : interaction_.get();
}

void RewardVideoAd::showRewardVideoAd() {
  if (disposed_ || phase_ != Phase::Ready) {
    Log::warning("a rewarded video is shown once, and not after it was disposed");
    return;
  }
  // The overlay's events hold the video weakly: a video let go while on screen
  // closes its overlay, and a callback that lets it go keeps it until it returns.
  std::weak_ptr<RewardVideoAd> weak = weak_from_this();
  // Wraps a member function so that the video is locked for the length of the call. The video must
  // be owned by a shared_ptr: otherwise `weak` is empty and every event is dropped.
  auto call = [weak](void (RewardVideoAd::*step)()) {
    return [weak, step] {
      if (auto self = weak.lock())
        ((*self).*step)();
    };
  };
  // The order must match the fields of Events. All four have the same type, so a swap would still
  // compile.
  overlay_ = RewardVideoOverlay::open(
      {call(&RewardVideoAd::closePressed), call(&RewardVideoAd::barPressed),
       call(&RewardVideoAd::playedToEnd), call(&RewardVideoAd::frame)});
  // Set before any listener is called, so showing() already holds inside onIdle and onAdShow, and
  // a second show from there is refused.
  phase_ = Phase::First;
  overlay_->play(options_.videoSeconds, "奖励视频");
  showDownload();
  if (download_)
    download_->onIdle();
  if (interaction_)
    interaction_->onAdShow();
}

void RewardVideoAd::dispose() {
  disposed_ = true;
  // With the phase at Closed, a handler further up the stack that goes on to finish() returns
  // there at once, and no onAdClose follows.
  phase_ = Phase::Closed;
  interaction_.reset();
  againInteraction_.reset();
  download_.reset();
  playAgain_.reset();
  if (RewardVideoOverlay* o = overlay_.get())
    o->close();
  overlay_.reset();
}

// Skipping the second video gives its listener the skip and the close, then finish() gives the
// first listener its own close.
void RewardVideoAd::closePressed() {
  if (!showing())
    return;
  bool second = phase_ == Phase::Second;
  if (RewardAdInteractionListener* l = listener())
    l->onVideoSkip();
  if (second && againInteraction_ && phase_ == Phase::Second)
    againInteraction_->onAdClose();
  finish();
}

void RewardVideoAd::playedToEnd() {
  if (!showing())
    return;
  // Remembered because a listener may change phase_; the comparison below detects that.
  Phase ended = phase_;
  // The copied pointer keeps the listener alive if onVideoComplete disposes the video; the reward
  // is still reported then.
  if (auto l = ended == Phase::Second ? againInteraction_ : interaction_) {
    l->onVideoComplete();
    l->onRewardArrived(true, 0, kReward);
  }
  if (phase_ != ended)
    return;  // a listener let the video go
  if (ended == Phase::Second) {
    if (againInteraction_)
      againInteraction_->onAdClose();
    finish();
    return;
  }
  if (!offerSecondVideo())
    finish();
}

// Returns true only when the second video is running; on false the caller closes the overlay.
bool RewardVideoAd::offerSecondVideo() {
  if (!options_.offersSecondVideo || !playAgain_ || !againInteraction_)
    return false;
  PlayAgainController::Answer answer;
  bool answered = false;
  // Only the end of the first video leads here, so the number passed is 1.
  playAgain_->getPlayAgainCondition(++playAgainCount_, [&](const PlayAgainController::Answer& a) {
    answer = a;
    answered = true;
  });
  // Only an answer given during the question counts: the first video is over.
  if (!answered || !answer.isAgain || phase_ != Phase::First || !overlay_)
    return false;
  phase_ = Phase::Second;
  // Restarts the same overlay with a fresh countdown instead of opening another.
  overlay_->play(options_.videoSeconds, "再看一个，再得" + answer.rewardCount + answer.rewardName);
  againInteraction_->onAdShow();
  return true;
}

void RewardVideoAd::finish() {
  if (phase_ == Phase::Closed)
    return;
  // Closed comes first, so a nested call does nothing. The overlay is also released before
  // onAdClose, which therefore finds no video on screen.
  phase_ = Phase::Closed;
  if (RewardVideoOverlay* o = overlay_.get())
    o->close();
  overlay_.reset();
  if (auto l = interaction_)
    l->onAdClose();
}

void RewardVideoAd::barPressed() {
  if (RewardAdInteractionListener* l = listener())
    l->onAdVideoBarClick();
  if (!showing())
    return;
  double now = Time::realtimeSinceStartup();
  switch (downloadState_) {
    case Download::Idle:
    case Download::Paused:
      downloadState_ = Download::Active;
      // Restarting both clocks on resume keeps the paused time from counting as downloaded bytes.
      downloadTickAt_ = now;
      downloadReportedAt_ = now;
      if (download_)
        download_->onDownloadActive(kAppBytes, downloadedBytes_, kFileName, kAppName);
      break;
    case Download::Active:
      downloadState_ = Download::Paused;
      if (download_)
        download_->onDownloadPaused(kAppBytes, downloadedBytes_, kFileName, kAppName);
      break;
    case Download::Installed:
      break;
  }
  showDownload();
}

void RewardVideoAd::frame() {
  if (downloadState_ == Download::Active)
    downloadStep(Time::realtimeSinceStartup());
}

// Advances by elapsed time, not by frames: 50331648 bytes in 3 seconds is 16777216 a second, so
// half a second adds 8388608. The minimum stops a long frame from overshooting the file size.
void RewardVideoAd::downloadStep(double now) {
  double rate = static_cast<double>(kAppBytes) / kDownloadSeconds;
  downloadedBytes_ = std::min<std::int64_t>(
      kAppBytes, downloadedBytes_ + static_cast<std::int64_t>((now - downloadTickAt_) * rate));
  downloadTickAt_ = now;
  if (downloadedBytes_ >= kAppBytes) {
    downloadState_ = Download::Installed;
    if (download_) {
      download_->onDownloadFinished(kAppBytes, kFileName, kAppName);
      // onDownloadFinished may have disposed the video and reset the listener.
      if (download_)
        download_->onInstalled(kFileName, kAppName);
    }
  } else if (now - downloadReportedAt_ >= kDownloadReportSeconds) {
    downloadReportedAt_ = now;
    if (download_)
      download_->onDownloadActive(kAppBytes, downloadedBytes_, kFileName, kAppName);
  }
  showDownload();
}

void RewardVideoAd::showDownload() {
  RewardVideoOverlay* o = overlay_.get();
  if (!o)
    return;
  switch (downloadState_) {
    case Download::Idle:
      o->setBarCaption("立即下载");
      break;
    case Download::Active:
      // Multiplying before dividing keeps the integer percentage: 25165824 of 50331648 bytes gives
      // 50, where dividing first would give 0.
      o->setBarCaption("下载中 " + std::to_string(downloadedBytes_ * 100 / kAppBytes) + "%");
      break;
    case Download::Paused:
      o->setBarCaption("继续下载");
      break;
    case Download::Installed:
      o->setBarCaption("立即打开");
      break;
  }
}

}  // namespace engine
