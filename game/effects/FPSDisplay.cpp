/*
 * Smooths the unscaled frame time in update, then draws it in lateUpdate as milliseconds and
 * frames per second, sized by the screen height. The text is rebuilt in one member string, which
 * can keep its storage between frames.
 */
#include "game/effects/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/render/DebugDraw.h"

namespace {

// Rounded half away from zero, as the label's number formats round.
void appendFixed(std::string& out, double value, int decimals) {
  // A frame time of zero makes the rate 1 / 0, which is written as a word here instead of in
  // printf's spelling.
  if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
    return;
  }
  double scale = std::pow(10.0, decimals);
  // Rounding first settles the ties: 2.5 without decimals becomes 3, where printf alone usually
  // gives 2.
  double rounded = std::round(value * scale) / scale;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
  out += text;
}

}  // namespace

std::string FPSDisplay::LabelText(float seconds) {
  std::string text;
  WriteLabelText(seconds, text);
  return text;
}

void FPSDisplay::WriteLabelText(float seconds, std::string& out) {
  double ms = static_cast<double>(seconds) * 1000.0;
  // 0.02 seconds gives "20.0 ms (50 fps)".
  double fps = 1.0 / static_cast<double>(seconds);
  out.clear();
  appendFixed(out, ms, 1);
  out += " ms (";
  appendFixed(out, fps, 0);
  out += " fps)";
}

int FPSDisplay::FontSize(int screenHeight) {
  // Whole-number arithmetic drops the fraction: a height of 1080 gives 43.
  return screenHeight * 4 / 100;
}

engine::Rect FPSDisplay::LabelBox(int screenWidth, int screenHeight) {
  float height = static_cast<float>(screenHeight * 2 / 100);
  return {0, static_cast<float>(screenHeight) - height, static_cast<float>(screenWidth), height};
}

void FPSDisplay::update() {
  // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.030 gives 0.021.
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::lateUpdate() {
  int w = engine::Screen::width();
  int h = engine::Screen::height();
  engine::TextStyle style;
  style.anchor = engine::TextAnchor::UpperLeft;
  style.size = static_cast<float>(FontSize(h));
  style.color = engine::Color{0, 0, 0.5f, 1};
  style.wrap = false;
  WriteLabelText(deltaTime, _label);
  engine::DebugDraw::label(_label, LabelBox(w, h), style);
}
