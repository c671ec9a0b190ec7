#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class RichTextInputField;
class Text;
}  // namespace engine::ui

namespace engine {

// The sign-in service's own screen: a title, a nickname field, "登录" and "取消",
// on a canvas above every panel. It is modal: a shade over the whole screen takes
// every pointer event while it is open. Typing edits the nickname, Backspace
// deletes, Enter confirms and Escape cancels.
class SignInDialog : public Component {
  ENGINE_COMPONENT(SignInDialog)
 public:
  // The nickname to sign in with, or none when the player cancelled.
  using Closed = std::function<void(std::optional<std::string> nickname)>;

  static constexpr int kSortingOrder = 30000;
  static constexpr int kNicknameLimit = 16;  // characters

  // Opens over everything, the field filled with `nickname`.
  static SignInDialog& open(const std::string& nickname, Closed closed);

  // "登录": closes with the nickname, or asks for one while the field is blank.
  void confirm();
  // "取消".
  void cancel();

  std::string nickname() const;
  void setNickname(const std::string& nickname);
  // The line under the field that asks for a missing nickname.
  std::string message() const;
  ui::Button& loginButton() const { return *login_; }
  ui::Button& cancelButton() const { return *cancel_; }

 protected:
  void update() override;

 private:
  void build(const std::string& nickname);
  void buildField(GameObject& box);
  void typeKeys();
  void showField();
  void close(std::optional<std::string> nickname);

  Closed closed_;
  bool closing_ = false;
  Ref<ui::RichTextInputField> field_;
  Ref<ui::Text> fieldText_;
  Ref<ui::Text> message_;
  Ref<ui::Button> login_;
  Ref<ui::Button> cancel_;
};

}  // namespace engine
