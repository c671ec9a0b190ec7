/*
 * Builds the full-screen video out of plain UI widgets, animates it from the real-time clock and
 * passes presses, frames and the end to the callbacks in events_. open() builds the widgets once;
 * play() starts a run and may be called again on the same overlay. Each update() fires the frame
 * event, checks Escape, draws and tests for the end. A callback may close the overlay, so update()
 * tests playing_ and closing_ again before it goes on.
 */
#include "engine/sdk/RewardVideoOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/sdk/SdkWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// kDusk and kNight are the two ends between which the picture's colour swings.
const Color kDusk{0.12f, 0.42f, 0.5f, 1};
const Color kNight{0.3f, 0.16f, 0.46f, 1};
const Color kPill{1.0f, 1.0f, 1.0f, 0.2f};
// The top row (countdown and close button) hangs below the band along the top of
// the screen where the game's frame-time label shows; the picture starts under it.
constexpr float kTopRowY = 800.0f;

}  // namespace

// The overlay is a component of the canvas it creates, so the returned reference is good only
// until close() destroys that object.
RewardVideoOverlay& RewardVideoOverlay::open(Events events) {
  GameObject& root = SdkWidgets::overlayCanvas("RewardVideo", kSortingOrder);
  auto& overlay = root.addComponent<RewardVideoOverlay>();
  overlay.events_ = std::move(events);
  overlay.build();
  return overlay;
}

void RewardVideoOverlay::build() {
  GameObject& root = gameObject();
  // Black and a raycast target over the whole screen: the game under it is out of reach.
  SdkWidgets::image(SdkWidgets::fill(root, "Backdrop"), Color::black());
  buildPicture(root);
  caption_ = SdkWidgets::label(SdkWidgets::box(root, "Caption", {0, 420}, {1000, 120}), "", 80,
                               Color::white());
  SdkWidgets::label(SdkWidgets::box(root, "Subtitle", {0, 310}, {1000, 70}),
                    "看完整段视频即可领取奖励", 40, Color{1, 1, 1, 0.85f});
  GameObject& track = SdkWidgets::box(root, "ProgressTrack", {0, -645}, {1080, 10});
  SdkWidgets::image(track, Color{1, 1, 1, 0.25f});
  progress_ = SdkWidgets::image(SdkWidgets::fill(track, "Progress"), Color{0.98f, 0.82f, 0.35f, 1});
  // A horizontally filled image shows the share given by its fill amount, so progress needs no
  // resizing.
  progress_->setType(ui::ImageType::Filled);
  progress_->setFillMethod(ui::FillMethod::Horizontal);
  progress_->setFillAmount(0.0f);
  GameObject& pill = SdkWidgets::box(root, "Countdown", {410, kTopRowY}, {220, 96});
  SdkWidgets::image(pill, kPill);
  countdown_ = SdkWidgets::label(SdkWidgets::fill(pill, "Text"), "", 44, Color::white());
  close_ = SdkWidgets::button(root, "BtnClose", "关闭", {-410, kTopRowY}, {220, 96}, kPill);
  // The playing_ test drops presses that come before play() or after the video has ended or
  // closed.
  close_->addClickListener([this] {
    if (playing_ && events_.closePressed)
      events_.closePressed();
  });
  buildAppBar(root);
}

void RewardVideoOverlay::buildPicture(GameObject& root) {
  GameObject& picture = SdkWidgets::box(root, "Picture", {0, 45}, {1080, 1370});
  picture_ = SdkWidgets::image(picture, kDusk);
  cloudFar_ = SdkWidgets::image(SdkWidgets::box(picture, "CloudFar", {0, 420}, {360, 60}),
                                Color{1, 1, 1, 0.18f});
  cloudNear_ = SdkWidgets::image(SdkWidgets::box(picture, "CloudNear", {0, 200}, {520, 90}),
                                 Color{1, 1, 1, 0.28f});
  SdkWidgets::image(SdkWidgets::box(picture, "Hills", {0, -500}, {1080, 400}),
                    Color{0.08f, 0.2f, 0.22f, 0.9f});
  trail_ = SdkWidgets::image(SdkWidgets::box(picture, "Trail", {0, -80}, {420, 14}),
                             Color{1, 0.95f, 0.8f, 0.45f});
  sword_ = SdkWidgets::image(SdkWidgets::box(picture, "Sword", {0, -80}, {300, 34}),
                             Color{0.98f, 0.82f, 0.35f, 1});
}

void RewardVideoOverlay::buildAppBar(GameObject& root) {
  GameObject& strip = SdkWidgets::box(root, "AppBar", {0, -790}, {1040, 200});
  SdkWidgets::image(strip, Color{0.1f, 0.1f, 0.13f, 0.95f});
  SdkWidgets::image(SdkWidgets::box(strip, "AppIcon", {-420, 0}, {140, 140}),
                    Color{0.95f, 0.55f, 0.15f, 1});
  SdkWidgets::label(SdkWidgets::box(strip, "AppName", {-110, 32}, {440, 64}), "示例应用", 44,
                    Color::white(), TextAnchor::MiddleLeft);
  SdkWidgets::label(SdkWidgets::box(strip, "AppLine", {-110, -34}, {440, 56}),
                    "广告 · 点击了解详情", 32, Color{1, 1, 1, 0.7f}, TextAnchor::MiddleLeft);
  bar_ = SdkWidgets::button(strip, "BtnBar", "立即下载", {340, 0}, {300, 110},
                            Color{0.2f, 0.58f, 0.95f, 1});
  // SdkWidgets::button puts the caption on the button's only child, so child 0 holds the Text. A
  // child added ahead of it there would break this lookup.
  barCaption_ = bar_->gameObject().transform().child(0)->gameObject().getComponent<ui::Text>();
  bar_->addClickListener([this] {
    if (playing_ && events_.barPressed)
      events_.barPressed();
  });
}

void RewardVideoOverlay::play(double seconds, const std::string& caption) {
  playing_ = true;
  seconds_ = seconds;
  startedAt_ = Time::realtimeSinceStartup();
  caption_->setText(caption);
  // Draws the starting state at once: the progress bar empties and the countdown shows the full
  // length, without waiting for the next update().
  animate(0.0);
}

double RewardVideoOverlay::remainingSeconds() const {
  if (!playing_)
    return 0.0;
  return std::max(0.0, seconds_ - (Time::realtimeSinceStartup() - startedAt_));
}

std::string RewardVideoOverlay::countdownText() const {
  return countdown_->text();
}

void RewardVideoOverlay::setBarCaption(const std::string& caption) {
  barCaption_->setText(caption);
}

void RewardVideoOverlay::close() {
  if (closing_)
    return;
  // Makes repeated calls harmless and stops update() from doing more work, including when close()
  // is called from one of its own callbacks.
  closing_ = true;
  playing_ = false;
  GameObject::destroy(gameObject());
}

void RewardVideoOverlay::update() {
  if (closing_)
    return;
  // Fired even while nothing plays, and ahead of the drawing, so a bar caption changed by it
  // appears in the same frame.
  if (events_.frame)
    events_.frame();
  if (!playing_ || closing_)
    return;
  // Escape is the close button: while it plays, the video is the top dialog.
  if (Input::takeKeyDown(Key::Escape)) {
    // Going through the button gives Escape the same path as a press. That normally closes the
    // overlay, hence the second test.
    close_->click();
    if (!playing_ || closing_)
      return;
  }
  double elapsed = Time::realtimeSinceStartup() - startedAt_;
  animate(elapsed);
  if (elapsed >= seconds_) {
    // Cleared before the callback, because playedToEnd may call play() for a second video;
    // clearing it afterwards would stop that one.
    playing_ = false;
    if (events_.playedToEnd)
      events_.playedToEnd();
  }
}

// Everything is computed from `elapsed` alone, so a slow frame skips ahead but never slows the
// motion.
void RewardVideoOverlay::animate(double elapsed) {
  float t = static_cast<float>(elapsed);
  // The sine is scaled to run from 0 to 1, starting halfway between the colours.
  picture_->setColor(Color::lerp(kDusk, kNight, 0.5f + 0.5f * std::sin(t * 0.9f)));
  // A sword crossing the sky in front of two drifting clouds.
  float x = std::fmod(t * 420.0f, 1600.0f) - 800.0f;
  // The sword moves 420 units a second and wraps from 800 back to -800: after 2 seconds x is 840 -
  // 800 = 40. Meanwhile y sways 50 units around -80, and the trail follows 300 units behind.
  float y = -80.0f + 50.0f * std::sin(t * 2.0f);
  ui::RectTransform::of(sword_->gameObject()).setAnchoredPosition({x, y});
  ui::RectTransform::of(trail_->gameObject()).setAnchoredPosition({x - 300.0f, y});
  // The far cloud drifts at 40 units a second and the near one at 90, which gives depth. The added
  // 300 starts the far one at -400.
  ui::RectTransform::of(cloudFar_->gameObject())
      .setAnchoredPosition({std::fmod(t * 40.0f + 300.0f, 1400.0f) - 700.0f, 420.0f});
  ui::RectTransform::of(cloudNear_->gameObject())
      .setAnchoredPosition({std::fmod(t * 90.0f, 1600.0f) - 800.0f, 200.0f});
  // A video without length counts as complete, which avoids dividing by zero.
  float share = seconds_ > 0 ? static_cast<float>(elapsed / seconds_) : 1.0f;
  progress_->setFillAmount(std::clamp(share, 0.0f, 1.0f));
  // Rounded up, so a 5-second video shows 5 until a full second has passed, and 0 only at its end.
  int left = static_cast<int>(std::ceil(std::max(0.0, seconds_ - elapsed)));
  countdown_->setText(std::to_string(left) + " 秒");
}

}  // namespace engine
