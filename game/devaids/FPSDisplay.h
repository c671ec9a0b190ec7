#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

// The smoothed frame time and frame rate in the top left corner of the screen,
// drawn every frame with the engine's immediate 2D text, in its dark blue over a
// light outline so that it reads on the sky and on the dark panels alike.
class FPSDisplay : public engine::Component {
  ENGINE_COMPONENT(FPSDisplay)
 public:
  float deltaTime = 0.0f;  // smoothed, seconds

  // "33.3 ms (30 fps)"; a frame time of 0 gives an infinite rate.
  static std::string LabelText(float seconds);
  // The same into `out`, whose room is reused (the label is drawn every frame).
  static void WriteLabelText(float seconds, std::string& out);
  // Font size and box (pixels from the lower-left) on a screen of that size.
  static int FontSize(int screenHeight);
  static engine::Rect LabelBox(int screenWidth, int screenHeight);
  // Pixels of the light outline around the letters.
  static float OutlineWidth(int screenHeight);
  // Where the label's letters can show, pixels from the lower-left: its text is
  // larger than its box and runs below it. As wide as the widest label a frame
  // time from 1 ms to 1 s gives ("100.0 ms (10 fps)"), one line high, outline
  // included. The panels keep their controls out of it.
  static engine::Rect TextBox(int screenWidth, int screenHeight);

 protected:
  void update() override;
  void lateUpdate() override;

 private:
  std::string _label;
};
