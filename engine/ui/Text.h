#pragma once

#include <string>

#include "engine/render/Draw2D.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A text label laid out in the object's rectangle. The font size is in canvas
// units, so text scales with the canvas like everything else.
class Text : public Graphic {
  ENGINE_COMPONENT(Text)
 public:
  Text();
  void serialize(Fields& fields) override;

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor anchor) { alignment_ = anchor; }
  bool wrap() const { return wrap_; }
  void setWrap(bool on) { wrap_ = on; }
  bool richText() const { return richText_; }
  void setRichText(bool on) { richText_ = on; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing) { lineSpacing_ = spacing; }

  // The style the label draws with at its current scale (size in pixels).
  TextStyle style(float alpha = 1.0f);
  void draw(Draw2D& draw, float alpha) override;

 protected:
  bool richText_ = true;

 private:
  std::string text_;
  int fontSize_ = 28;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  float lineSpacing_ = 1.0f;
};

// The names templates use for text anchors ("MiddleCenter"); throws JsonError for others.
TextAnchor textAnchorFromName(const std::string& name);
const char* textAnchorName(TextAnchor anchor);

}  // namespace engine::ui
