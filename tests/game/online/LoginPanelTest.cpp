/*
 * Takes the sign-in panel through its ways in and out: a cached account, the dialog with a
 * confirm, a cancel or an error, and the document buttons. A successful sign-in loads that
 * account's save, opens the lobby and destroys the panel; otherwise the panel stays open. click
 * calls a button directly, while tap goes through the mouse and so also tests what covers the
 * button.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Input.h"
#include "engine/core/Settings.h"
#include "engine/platform/Browser.h"
#include "engine/sdk/SignInDialog.h"
#include "engine/ui/Button.h"
#include "tests/game/support/SignInFixture.h"

namespace {

class LoginPanelTest : public SignInFixture {
 protected:
  void SetUp() override {
    SignInFixture::SetUp();
    // Replaces the browser launch: the last argument of the command, the address, is recorded and
    // success is reported.
    engine::Browser::setLauncher([this](const std::vector<std::string>& command) {
      opened.push_back(command.back());
      return true;
    });
  }
  void TearDown() override {
    // The launcher captures this fixture, so it is cleared before the fixture goes away.
    engine::Browser::setLauncher(nullptr);
    SignInFixture::TearDown();
  }

  void click(const std::string& control) {
    panel()->GetControl<engine::ui::Button>(control)->click();
    engine->runFrames(2);
  }
  // Throws when no dialog is open, so a test fails with a message instead of following a null
  // pointer.
  engine::SignInDialog& dialog() {
    engine::SignInDialog* open = engine::SignInService::openDialog();
    if (!open)
      throw std::runtime_error("no sign-in dialog is open");
    return *open;
  }
  bool lobbyOpen() { return panelOpen("LobbyPanel"); }

  std::vector<std::string> opened;
};

}  // namespace

TEST_F(LoginPanelTest, ACachedAccountEntersWithItsSaveAndClosesThePanel) {
  knownAccount("5f1c0a9e2b7d4c3a1e0f9b8d", "阿青", 1234, true);
  TipLog tips;
  showPanel();
  // Taken while the panel exists; the Ref turning false at the end shows that the panel was
  // destroyed and not just hidden.
  engine::Ref<LoginPanel> shown = panel();
  ASSERT_TRUE(shown);
  engine->runFrames(3);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"已登录"});
  EXPECT_TRUE(logged("已登录"));
  EXPECT_EQ(ConfigManger::Instance().UserData.CurMoney, 1234);
  EXPECT_TRUE(lobbyOpen());
  EXPECT_FALSE(panelOpen("LoginPanel"));
  EXPECT_FALSE(shown) << "the sign-in panel is destroyed";
}

TEST_F(LoginPanelTest, WithoutACachedAccountThePanelWaits) {
  knownAccount("5f1c0a9e2b7d4c3a1e0f9b8d", "阿青", 1234, false);
  TipLog tips;
  showPanel();
  engine->runFrames(5);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"当前未登录"});
  EXPECT_TRUE(panelOpen("LoginPanel"));
  EXPECT_FALSE(lobbyOpen());
  // Without a cached account the dialog does not open by itself; it takes a press of Btn_1.
  EXPECT_EQ(engine::SignInService::openDialog(), nullptr);
}

TEST_F(LoginPanelTest, CancelShowsATipAndASecondPressSignsInWithThatAccountsSave) {
  knownAccount("5f1c0a9e2b7d4c3a1e0f9b8d", "阿青", 4321, false);
  showPanel();
  engine->runFrames(2);
  // Created after the first frames, so the tip about not being signed in, shown when the panel
  // starts, is not counted.
  TipLog tips;
  click("Btn_1");
  dialog().cancel();
  engine->runFrames(2);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"登录取消"});
  EXPECT_TRUE(logged("encounter exception:80002 message:"));
  EXPECT_TRUE(panelOpen("LoginPanel"));

  click("Btn_1");
  EXPECT_EQ(dialog().nickname(), "阿青") << "the device's last nickname is offered";
  dialog().confirm();
  engine->runFrames(2);
  EXPECT_EQ(tips.tips.size(), 1u) << "a successful sign-in shows no tip";
  EXPECT_EQ(ConfigManger::Instance().UserData.CurMoney, 4321);
  EXPECT_TRUE(lobbyOpen());
  EXPECT_FALSE(panelOpen("LoginPanel"));
}

TEST_F(LoginPanelTest, AnotherErrorCodeIsOnlyLogged) {
  // Any code other than the cancel code 80002 takes this path: a log line with code and message,
  // and no tip.
  engine::Settings::set("signin.failNextCode", 80100);
  engine::Settings::set("signin.failNextMessage", "store unreachable");
  showPanel();
  engine->runFrames(2);
  TipLog tips;
  click("Btn_1");
  EXPECT_TRUE(logged("encounter exception:80100 message:store unreachable"));
  EXPECT_FALSE(logged("登录取消"));
  EXPECT_TRUE(tips.tips.empty());
  EXPECT_TRUE(panelOpen("LoginPanel"));
  // The injected failure was for one sign-in: the next press opens the dialog.
  click("Btn_1");
  EXPECT_NE(engine::SignInService::openDialog(), nullptr);
}

TEST_F(LoginPanelTest, TheDialogIsModalAndWorksWithTheMouse) {
  showPanel();
  engine->runFrames(2);
  engine::GameObject& btn1 = panel()->GetControl<engine::ui::Button>("Btn_1")->gameObject();
  tap(btn1);
  ASSERT_NE(engine::SignInService::openDialog(), nullptr);
  int sounds = playCount("Button");
  // The first tap already logged a button name, so the log is emptied to make the next check speak
  // for the second tap alone.
  log.clear();
  tap(btn1);  // under the dialog's shade
  EXPECT_FALSE(logged("btnName:")) << "nothing under the dialog takes the pointer";
  EXPECT_EQ(playCount("Button"), sounds);
  tap(dialog().loginButton().gameObject());
  engine->runFrames(1);
  EXPECT_TRUE(lobbyOpen());
  EXPECT_EQ(engine::SignInService::openDialog(), nullptr);
}

TEST_F(LoginPanelTest, TheDialogTakesTheKeyboard) {
  showPanel();
  engine->runFrames(2);
  TipLog tips;
  click("Btn_1");
  engine::Input::pressKey(engine::Key::Escape);
  engine->runFrames(3);
  engine::Input::releaseKey(engine::Key::Escape);
  EXPECT_EQ(tips.tips, std::vector<std::string>{"登录取消"});

  click("Btn_1");
  // Clears the offered nickname, so that the result consists of the typed text alone.
  dialog().setNickname("");
  engine::Input::typeText("剑仙x");
  engine->runFrames(1);
  engine::Input::pressKey(engine::Key::Backspace);
  engine->runFrames(1);
  engine::Input::releaseKey(engine::Key::Backspace);
  EXPECT_EQ(dialog().nickname(), "剑仙");
  // Return confirms the dialog as the login button does, and Escape above cancels it.
  engine::Input::pressKey(engine::Key::Return);
  engine->runFrames(3);
  engine::Input::releaseKey(engine::Key::Return);
  EXPECT_TRUE(lobbyOpen());
}

TEST_F(LoginPanelTest, ABlankNicknameIsAskedForAgain) {
  showPanel();
  engine->runFrames(2);
  click("Btn_1");
  dialog().setNickname("   ");
  dialog().confirm();
  engine->runFrames(2);
  // Spaces alone count as blank. The dialog must still be open here, or dialog() would throw.
  EXPECT_EQ(dialog().message(), "请输入昵称");
  EXPECT_FALSE(lobbyOpen());
}

TEST_F(LoginPanelTest, DocumentButtonsOpenOnlySecureAddressesAndEveryButtonClicks) {
  showPanel();
  engine->runFrames(2);
  click("BtnW_1");
  click("BtnW_2");
  EXPECT_EQ(opened, (std::vector<std::string>{engine::Settings::getString("login.documentUrl1"),
                                              engine::Settings::getString("login.documentUrl2")}));
  // Changed while the panel is open: the address is read at the press, and plain http is refused,
  // so opened stays at 2.
  engine::Settings::set("login.documentUrl1", "http://example.com/agreement");
  click("BtnW_1");
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(logged("is not an https address"));
  EXPECT_TRUE(panelOpen("LoginPanel"));
  // Three presses, three sounds: the refused one clicks as well.
  EXPECT_EQ(playCount("Button"), 3);
  EXPECT_TRUE(logged("btnName:BtnW_2"));
}

TEST_F(LoginPanelTest, WithoutALobbyTheSignInIsALogLineAndThePanelStays) {
  overlay.reset();  // no stand-in lobby
  // Where the real lobby prefab exists the sign-in would succeed in opening it, so the missing
  // case cannot be tested.
  if (engine::Resources::exists("Prefabs/UI/LobbyPanel"))
    GTEST_SKIP() << "the lobby is there";
  showPanel();
  engine->runFrames(2);
  click("Btn_1");
  dialog().confirm();
  engine->runFrames(2);
  EXPECT_TRUE(logged("no resource at \"Prefabs/UI/LobbyPanel\""));
  EXPECT_TRUE(panelOpen("LoginPanel"));
}
