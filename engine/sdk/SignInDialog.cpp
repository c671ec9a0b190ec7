/*
 * Builds the nickname screen from SdkWidgets pieces and runs it from the per-frame update. open()
 * stores the callback, then builds the widgets; after that each update feeds the keys into the
 * input field and redraws what is visible. The field component holds the real text, while a
 * separate label shows it together with the caret. confirm() and cancel() both end in close(),
 * which reports one outcome through the callback.
 */
#include "engine/sdk/SignInDialog.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/sdk/SdkWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

const Color kInk{0.22f, 0.16f, 0.1f, 1};
const Color kPaper{0.97f, 0.95f, 0.9f, 1};

// Drops the last whole UTF-8 character.
std::string withoutLastCharacter(std::string text) {
  // UTF-8 continuation bytes look like 10xxxxxx, so bytes are popped until one of another form has
  // gone. "a玩" is 61 E7 8E A9: A9, 8E and E7 are dropped and "a" stays. Empty text is returned
  // unchanged.
  while (!text.empty()) {
    bool lead = (static_cast<unsigned char>(text.back()) & 0xC0) != 0x80;
    text.pop_back();
    if (lead)
      break;
  }
  return text;
}

std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  // Blank text has to leave here, since substr would throw on a start of npos. For "  Li " the
  // first hit is 2 and the last is 3, which gives "Li".
  if (first == std::string::npos)
    return "";
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Typed text without control characters (a pasted line break, a tab).
std::string printable(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The cast matters where char is signed: the bytes of a Chinese character would be negative
    // there, fail the comparison and vanish from the nickname.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
      out += c;
  }
  return out;
}

}  // namespace

SignInDialog& SignInDialog::open(const std::string& nickname, Closed closed) {
  GameObject& root = SdkWidgets::overlayCanvas("SignInDialog", kSortingOrder);
  auto& dialog = root.addComponent<SignInDialog>();
  dialog.closed_ = std::move(closed);
  dialog.build(nickname);
  return dialog;
}

void SignInDialog::build(const std::string& nickname) {
  GameObject& root = gameObject();
  // The shade is a raycast target over the whole screen: nothing under it is hit.
  SdkWidgets::image(SdkWidgets::fill(root, "Shade"), Color{0.02f, 0.03f, 0.06f, 0.72f});
  GameObject& box = SdkWidgets::box(root, "Box", {0, 40}, {880, 720});
  SdkWidgets::image(box, kPaper);
  SdkWidgets::label(SdkWidgets::box(box, "Title", {0, 270}, {800, 100}), "游戏账号登录", 60, kInk);
  SdkWidgets::label(SdkWidgets::box(box, "Prompt", {0, 175}, {800, 60}),
                    "输入昵称登录，同一昵称即同一账号", 32, Color{0.45f, 0.4f, 0.34f, 1});
  buildField(box);
  message_ = SdkWidgets::label(SdkWidgets::box(box, "Message", {0, -70}, {760, 56}), "", 32,
                               Color{0.8f, 0.2f, 0.15f, 1});
  cancel_ = SdkWidgets::button(box, "BtnCancel", "取消", {-200, -220}, {340, 124},
                               Color{0.55f, 0.55f, 0.58f, 1});
  login_ = SdkWidgets::button(box, "BtnLogin", "登录", {200, -220}, {340, 124},
                              Color{0.86f, 0.52f, 0.14f, 1});
  cancel_->addClickListener([this] { cancel(); });
  login_->addClickListener([this] { confirm(); });
  // Comes last because it writes to both the field and its label, which buildField() has to have
  // made.
  setNickname(nickname);
}

void SignInDialog::buildField(GameObject& box) {
  // The frame shares the field's centre and is 8 larger each way (768x132 against 760x124), which
  // leaves a border of 4 on every side.
  SdkWidgets::image(SdkWidgets::box(box, "FieldFrame", {0, 50}, {768, 132}),
                    Color{0.62f, 0.55f, 0.45f, 1});
  GameObject& fieldObject = SdkWidgets::box(box, "Nickname", {0, 50}, {760, 124});
  SdkWidgets::image(fieldObject, Color::white());
  GameObject& textObject = SdkWidgets::fill(fieldObject, "Text");
  ui::RectTransform::of(textObject).setOffsetMin({32, 0});
  fieldText_ = SdkWidgets::label(textObject, "", 46, kInk, TextAnchor::MiddleLeft);
  GameObject& placeholderObject = SdkWidgets::fill(fieldObject, "Placeholder");
  ui::RectTransform::of(placeholderObject).setOffsetMin({32, 0});
  auto& placeholder = SdkWidgets::label(placeholderObject, "请输入昵称", 46,
                                        Color{0.6f, 0.58f, 0.55f, 1}, TextAnchor::MiddleLeft);
  auto& field = fieldObject.addComponent<ui::RichTextInputField>();
  field.setCharacterLimit(kNicknameLimit);
  field.setPlaceholder(&placeholder);
  field_ = field;
}

std::string SignInDialog::nickname() const {
  return field_->text();
}

void SignInDialog::setNickname(const std::string& nickname) {
  field_->setText(nickname);
  showField();
}

std::string SignInDialog::message() const {
  return message_->text();
}

void SignInDialog::update() {
  if (closing_)
    return;
  // This may close the dialog, and showField() still runs after it in the same update.
  typeKeys();
  showField();
}

void SignInDialog::typeKeys() {
  std::string text = field_->text();
  // Typed characters are added before Backspace is looked at, so when both arrive in one frame
  // Backspace removes the last one typed.
  text += printable(Input::inputString());
  if (Input::getKeyDown(Key::Backspace))
    text = withoutLastCharacter(text);
  // The request for a nickname stays until the text really changes; Backspace in an empty field
  // does not clear it.
  if (text != field_->text()) {
    field_->setText(text);
    message_->setText("");
  }
  // Checked after the new text is stored, because confirm() reads the field: letters typed in the
  // same frame as Enter are included.
  if (Input::getKeyDown(Key::Return))
    confirm();
  else if (Input::getKeyDown(Key::Escape))
    cancel();
}

void SignInDialog::showField() {
  // A caret blinking once a second, in real time: the game's clock may stand still.
  // An empty field shows its placeholder instead.
  const std::string& text = field_->text();
  // At 12.3 seconds the remainder is 0.3 and the caret shows; at 12.7 it is hidden. The caret goes
  // into the label alone, so nickname() does not contain it.
  bool caretOn = !text.empty() && std::fmod(Time::realtimeSinceStartup(), 1.0) < 0.5;
  fieldText_->setText(text + (caretOn ? "|" : ""));
}

void SignInDialog::confirm() {
  std::string name = trimmed(field_->text());
  if (name.empty()) {
    message_->setText("请输入昵称");
    return;
  }
  close(name);
}

void SignInDialog::cancel() {
  close(std::nullopt);
}

void SignInDialog::close(std::optional<std::string> nickname) {
  if (closing_)
    return;
  // Set before the callback runs, so a confirm() or cancel() made from inside the callback returns
  // at the check above and the outcome is reported once.
  closing_ = true;
  GameObject::destroy(gameObject());
  if (closed_)
    closed_(std::move(nickname));
}

}  // namespace engine
