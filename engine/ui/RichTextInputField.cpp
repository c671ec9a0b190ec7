#include "engine/ui/RichTextInputField.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// The length of the well-formed UTF-8 sequence at `at` (no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when none starts there.
std::size_t sequenceLength(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80)
    return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;
    high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
    return 0;
  for (std::size_t i = at + 2; i < at + length; ++i) {
    if ((byte(i) & 0xC0) != 0x80)
      return 0;
  }
  return length;
}

// Typed text keeps its characters and loses the bytes that are none: stored as
// typed, a nickname then matches itself again, where a stray byte would come
// back from the accounts file as U+FFFD.
std::string wellFormed(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = sequenceLength(text, i);
    if (length == 0) {
      ++i;
      continue;
    }
    out.append(text, i, length);
    i += length;
  }
  return out;
}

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
  text_ = limitCodePoints(wellFormed(text_), characterLimit_);
  refreshView();
}

void RichTextInputField::setText(std::string text, bool notify) {
  text = limitCodePoints(wellFormed(text), characterLimit_);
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
