#include "engine/ui/RichTextInputField.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Keeps whole UTF-8 sequences: counts lead bytes, never cuts inside a character.
std::string limitCodePoints(const std::string& text, int limit) {
  if (limit <= 0)
    return text;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (lead && count++ == limit)
      return text.substr(0, i);
  }
  return text;
}

}  // namespace

void RichTextInputField::serialize(Fields& fields) {
  Selectable::serialize(fields);
  fields.field("text", text_);
  fields.field("characterLimit", characterLimit_);
  fields.field("textComponent", textComponent_);
  fields.field("placeholder", placeholder_);
}

void RichTextInputField::awake() {
  Selectable::awake();
  text_ = limitCodePoints(text_, characterLimit_);
  refreshView();
}

void RichTextInputField::setText(std::string text, bool notify) {
  text = limitCodePoints(text, characterLimit_);
  if (text == text_)
    return;
  text_ = std::move(text);
  refreshView();
  if (notify)
    onValueChanged_.invoke(text_);
}

void RichTextInputField::setCharacterLimit(int limit) {
  characterLimit_ = limit;
  setText(text_);
}

void RichTextInputField::submit() {
  onEndEdit_.invoke(text_);
}

void RichTextInputField::setTextComponent(Text* text) {
  textComponent_ = text;
  refreshView();
}

void RichTextInputField::setPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  refreshView();
}

void RichTextInputField::refreshView() {
  if (Text* t = textComponent_.get())
    t->setText(text_);
  if (Graphic* p = placeholder_.get())
    p->setEnabled(text_.empty());
}

}  // namespace engine::ui
