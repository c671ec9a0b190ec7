#pragma once

#include <functional>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class Text;

// An editable text, shown in a rich-text label, with a placeholder graphic shown
// while it is empty. Typing is not wired to the keyboard: code sets the text.
class RichTextInputField : public Selectable {
  ENGINE_COMPONENT(RichTextInputField)
 public:
  void serialize(Fields& fields) override;

  const std::string& text() const { return text_; }
  // Bytes that are not well-formed UTF-8 are dropped; then the text is cut to
  // `characterLimit` code points when that is above 0.
  void setText(std::string text, bool notify = true);
  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int limit);
  // Ends an edit: the end-edit listeners hear the text.
  void submit();
  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* graphic);

  Connection addValueChangedListener(std::function<void(const std::string&)> listener) {
    return onValueChanged_.add(std::move(listener));
  }
  Connection addEndEditListener(std::function<void(const std::string&)> listener) {
    return onEndEdit_.add(std::move(listener));
  }

 protected:
  void awake() override;

 private:
  void refreshView();

  std::string text_;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  CallbackList<const std::string&> onValueChanged_;
  CallbackList<const std::string&> onEndEdit_;
};

}  // namespace engine::ui
