/*
 * Draws a string inside the object's screen rectangle. The stored settings stay in canvas units
 * and are turned into a fresh TextStyle at each draw, so changes of scale or colour need no
 * refresh. Alignment is saved by name and converted back on loading, where an unknown name throws.
 */
#include "engine/ui/Text.h"

#include <array>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Indexed by the value of TextAnchor, so the order must match the enum.
constexpr std::array<const char*, 9> kAnchorNames{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                  "LowerLeft",  "LowerCenter",  "LowerRight"};

}  // namespace

TextAnchor textAnchorFromName(const std::string& name) {
  for (std::size_t i = 0; i < kAnchorNames.size(); ++i) {
    if (name == kAnchorNames[i])
      return static_cast<TextAnchor>(i);
  }
  throw JsonError("unknown text alignment \"" + name + "\"");
}

const char* textAnchorName(TextAnchor anchor) {
  return kAnchorNames[static_cast<std::size_t>(anchor)];
}

Text::Text() {
  // Labels are rarely meant to catch the pointer; buttons carry an image for that.
  setRaycastTarget(false);
}

void Text::serialize(Fields& fields) {
  Graphic::serialize(fields);
  // Starts from the current alignment, so writing has a name to store.
  std::string alignment = textAnchorName(alignment_);
  fields.field("text", text_);
  fields.field("fontSize", fontSize_);
  fields.field("alignment", alignment);
  fields.field("wrap", wrap_);
  fields.field("richText", richText_);
  fields.field("lineSpacing", lineSpacing_);
  if (fields.reading())
    alignment_ = textAnchorFromName(alignment);
}

TextStyle Text::style(float alpha) {
  TextStyle s;
  // Canvas units to pixels: the vertical scale of the object on screen.
  Vec3 scale = transform().lossyScale();
  // The absolute value keeps a mirrored object's text at a positive size: 20 at a scale of -1.5
  // gives 30.
  s.size = fontSize_ * std::fabs(scale.y);
  s.color = drawColor(alpha);
  s.anchor = alignment_;
  s.wrap = wrap_;
  s.richText = richText_;
  s.lineSpacing = lineSpacing_;
  return s;
}

void Text::draw(Draw2D& draw, float alpha) {
  if (text_.empty())
    return;
  TextStyle s = style(alpha);
  // Fully transparent text, or text on an object scaled to zero height, is not drawn at all.
  if (s.color.a <= 0.0f || s.size <= 0.0f)
    return;
  draw.text(text_, rectTransform().screenRect(), s);
}

}  // namespace engine::ui
