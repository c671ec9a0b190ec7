/*
 * Holds an index into the option strings and copies the chosen one into the caption. awake() and
 * setValue() clamp the index, using 0 for an empty list, and a click steps it through setValue(),
 * which notifies the listeners.
 */
#include "engine/ui/RichTextDropdown.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RichTextDropdown::serialize(Fields& fields) {
  Selectable::serialize(fields);
  fields.field("options", options_);
  fields.field("value", value_);
  fields.field("captionText", captionText_);
}

void RichTextDropdown::awake() {
  Selectable::awake();
  value_ = options_.empty() ? 0 : std::clamp(value_, 0, int(options_.size()) - 1);
  refreshCaption();
}

void RichTextDropdown::setOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  setValue(value_, false);
  // setValue() returns early when the index stays the same, but the string there may be new.
  refreshCaption();
}

void RichTextDropdown::setValue(int value, bool notify) {
  int v = options_.empty() ? 0 : std::clamp(value, 0, int(options_.size()) - 1);
  if (v == value_)
    return;
  value_ = v;
  refreshCaption();
  if (notify)
    onValueChanged_.invoke(value_);
}

void RichTextDropdown::setCaptionText(Text* text) {
  captionText_ = text;
  refreshCaption();
}

void RichTextDropdown::onPointerClick(PointerEventData& event) {
  if (event.button != 0 || !isActiveAndEnabled() || !isInteractable() || options_.empty())
    return;
  // With three options, index 2 goes to 3 % 3 = 0; an empty list has already returned, so the
  // divisor is never zero.
  setValue((value_ + 1) % int(options_.size()));
}

void RichTextDropdown::refreshCaption() {
  Text* caption = captionText_.get();
  if (!caption)
    return;
  caption->setText(options_.empty() ? std::string() : options_[std::size_t(value_)]);
}

}  // namespace engine::ui
