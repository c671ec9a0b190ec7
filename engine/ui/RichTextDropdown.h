#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

// A choice among text options, shown in a rich-text caption. There is no pop-up
// list: a click steps to the next option, wrapping round.
class RichTextDropdown : public Selectable, public PointerClickHandler {
  ENGINE_COMPONENT(RichTextDropdown)
 public:
  void serialize(Fields& fields) override;

  const std::vector<std::string>& options() const { return options_; }
  void setOptions(std::vector<std::string> options);
  int value() const { return value_; }
  // Clamped to the options; listeners hear a change when `notify` is set.
  void setValue(int value, bool notify = true);
  Text* captionText() const { return captionText_.get(); }
  void setCaptionText(Text* text);

  Connection addValueChangedListener(std::function<void(int)> listener) {
    return onValueChanged_.add(std::move(listener));
  }

  void onPointerClick(PointerEventData& event) override;

 protected:
  void awake() override;

 private:
  void refreshCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  CallbackList<int> onValueChanged_;
};

}  // namespace engine::ui
