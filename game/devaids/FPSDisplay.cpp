#include "game/devaids/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/TextLayout.h"

namespace {

// The widest text the label shows for a frame time from 1 ms to 1 s.
constexpr const char* kWidestLabel = "100.0 ms (10 fps)";
const engine::Color kLabelColor{0, 0, 0.5f, 1};
const engine::Color kOutlineColor{1, 1, 1, 0.85f};

engine::TextStyle LabelStyle(int screenHeight) {
  engine::TextStyle style;
  style.anchor = engine::TextAnchor::UpperLeft;
  style.size = static_cast<float>(FPSDisplay::FontSize(screenHeight));
  style.color = kLabelColor;
  style.wrap = false;
  return style;
}

// Rounded half away from zero, as the label's number formats round.
void appendFixed(std::string& out, double value, int decimals) {
  if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
    return;
  }
  double scale = std::pow(10.0, decimals);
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
  double fps = 1.0 / static_cast<double>(seconds);
  out.clear();
  appendFixed(out, ms, 1);
  out += " ms (";
  appendFixed(out, fps, 0);
  out += " fps)";
}

int FPSDisplay::FontSize(int screenHeight) {
  return screenHeight * 4 / 100;
}

engine::Rect FPSDisplay::LabelBox(int screenWidth, int screenHeight) {
  float height = static_cast<float>(screenHeight * 2 / 100);
  return {0, static_cast<float>(screenHeight) - height, static_cast<float>(screenWidth), height};
}

float FPSDisplay::OutlineWidth(int screenHeight) {
  return std::max(1.0f, static_cast<float>(FontSize(screenHeight)) / 20.0f);
}

engine::Rect FPSDisplay::TextBox(int screenWidth, int screenHeight) {
  // The fixed proportions of text laid out without a font, which are wider than
  // the fonts the game finds: the box holds the letters whichever font draws them.
  engine::ApproximateMetrics metrics;
  const engine::TextStyle style = LabelStyle(screenHeight);
  const engine::Vec2 text = engine::TextLayout(kWidestLabel, style, 0, metrics).size();
  const float outline = OutlineWidth(screenHeight);
  const engine::Rect box = LabelBox(screenWidth, screenHeight);
  const float width = std::min(text.x + outline, static_cast<float>(screenWidth));
  const float height = std::max(text.y, box.height) + outline;
  return {0, box.yMax() - height, width, height};
}

void FPSDisplay::update() {
  const float frame = engine::Time::unscaledDeltaTime();
  // A display made with a new scene starts from its first frame's time: smoothed
  // up from 0 it would read ten times the real rate (300 fps at 30) for a moment.
  if (deltaTime <= 0.0f) {
    deltaTime = frame;
    return;
  }
  deltaTime += (frame - deltaTime) * 0.1f;
}

void FPSDisplay::lateUpdate() {
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  engine::TextStyle style = LabelStyle(h);
  WriteLabelText(deltaTime, _label);
  const engine::Rect box = LabelBox(w, h);
  // The outline: the text in the light colour, moved a little every way; the
  // label itself goes last, on top.
  const float o = OutlineWidth(h);
  style.color = kOutlineColor;
  const float offsets[8][2] = {{-o, 0},  {o, 0},  {0, -o}, {0, o},
                               {-o, -o}, {o, -o}, {-o, o}, {o, o}};
  for (const auto& d : offsets)
    engine::DebugDraw::label(_label, {box.x + d[0], box.y + d[1], box.width, box.height}, style);
  style.color = kLabelColor;
  engine::DebugDraw::label(_label, box, style);
}
