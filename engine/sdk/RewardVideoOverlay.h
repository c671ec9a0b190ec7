#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace engine {

class GameObject;

// The full-screen picture of a rewarded video, above every panel and modal: a
// moving picture, a countdown and a close button at the top, the advertised app's
// bar at the bottom. It runs in real time, so a game that stands still (time
// scale 0) still sees its video end. It only draws and reports; the video decides.
class RewardVideoOverlay : public Component {
  ENGINE_COMPONENT(RewardVideoOverlay)
 public:
  struct Events {
    std::function<void()> closePressed;
    std::function<void()> barPressed;
    std::function<void()> playedToEnd;
    std::function<void()> frame;  // every frame while open
  };

  static constexpr int kSortingOrder = 31000;

  static RewardVideoOverlay& open(Events events);

  // Starts a video of `seconds` with its caption; the countdown starts now.
  void play(double seconds, const std::string& caption);
  bool playing() const { return playing_; }
  double remainingSeconds() const;
  std::string countdownText() const;
  void setBarCaption(const std::string& caption);
  // Takes the overlay off the screen; nothing is reported.
  void close();

  ui::Button& closeButton() const { return *close_; }
  ui::Button& barButton() const { return *bar_; }

 protected:
  void update() override;

 private:
  void build();
  void buildPicture(GameObject& root);
  void buildAppBar(GameObject& root);
  void animate(double elapsed);

  Events events_;
  bool playing_ = false;
  bool closing_ = false;
  double startedAt_ = 0.0;
  double seconds_ = 0.0;
  Ref<ui::Image> picture_;
  Ref<ui::Image> sword_;
  Ref<ui::Image> trail_;
  Ref<ui::Image> cloudNear_;
  Ref<ui::Image> cloudFar_;
  Ref<ui::Image> progress_;
  Ref<ui::Text> caption_;
  Ref<ui::Text> countdown_;
  Ref<ui::Text> barCaption_;
  Ref<ui::Button> close_;
  Ref<ui::Button> bar_;
};

}  // namespace engine
