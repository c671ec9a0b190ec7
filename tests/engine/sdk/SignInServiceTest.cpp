/*
 * Checks sign-in from the accounts file up to the dialog a player confirms. Calls are awaited in a
 * small routine that records the user or the error code in an Outcome, and frames are run by hand
 * so that the routine can resume. The service is static, so the fixture resets it before and after
 * each test and gives it a new data folder; a test that wants it working calls initialize itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/platform/DurableFile.h"
#include "engine/runtime/Engine.h"
#include "engine/sdk/SignInAccounts.h"
#include "engine/sdk/SignInDialog.h"
#include "engine/sdk/SignInError.h"
#include "engine/sdk/SignInService.h"
#include "engine/tasks/Routines.h"

using namespace engine;

namespace {

class SignInTest : public ::testing::Test {
 protected:
  SignInTest() {
    std::random_device rd;
    data_ = std::filesystem::temp_directory_path() /
            ("fs-signin-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(data_);
    Paths::setPersistentData(data_);
    SignInService::resetForTests();
  }
  ~SignInTest() override {
    SignInService::resetForTests();
    Paths::setPersistentData({});
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  // Filled in by await through a reference, so it has to outlive the routine. On failure user
  // stays empty and error holds the code.
  struct Outcome {
    bool done = false;
    std::optional<SignInUser> user;
    int error = 0;
    std::thread::id resumedOn;
  };
  // Takes the call by value, so that the coroutine's frame owns it across the suspension. Only
  // SignInError is caught; the thread is noted after either outcome.
  static Routine await(SignInCall call, Outcome& out) {
    try {
      out.user = co_await call;
    } catch (const SignInError& e) {
      out.error = e.code();
    }
    out.resumedOn = std::this_thread::get_id();
    out.done = true;
  }

  std::filesystem::path data_;
  Engine engine;
};

}  // namespace

TEST_F(SignInTest, ANicknameKeepsItsAccountAndTheLastOneIsCurrent) {
  auto file = SignInService::accountsFile();
  SignInAccounts accounts = SignInAccounts::load(file);
  EXPECT_EQ(accounts.current(), nullptr);
  std::string qing = accounts.signIn("阿青").objectId;
  std::string bai = accounts.signIn("小白").objectId;
  EXPECT_EQ(qing.size(), 24u);
  EXPECT_NE(qing, bai);
  accounts.save(file);
  SignInAccounts again = SignInAccounts::load(file);
  ASSERT_NE(again.current(), nullptr);
  EXPECT_EQ(again.current()->objectId, bai);
  // A known nickname gets its old id and adds no account, so the count below stays at 2.
  EXPECT_EQ(again.signIn("阿青").objectId, qing);
  EXPECT_EQ(again.accounts().size(), 2u);
  // Saving must leave no temporary file beside the accounts.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    EXPECT_FALSE(DurableFile::isTemporaryName(entry.path())) << entry.path();
}

TEST_F(SignInTest, ADamagedAccountsFileIsKeptAsideAndReadsAsNone) {
  auto file = SignInService::accountsFile();
  // The text stops inside a string, as after a write that was cut short.
  std::ofstream(file) << "{\"current\": \"ab";
  SignInAccounts accounts = SignInAccounts::load(file);
  EXPECT_TRUE(accounts.accounts().empty());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
}

TEST_F(SignInTest, ACallCompletedOnAnotherThreadResumesOnTheMainThread) {
  auto [call, completer] = SignInCall::create();
  Outcome out;
  Routines::start(await(call, out));
  std::thread service([c = completer] {
    c.succeed(SignInUser{"0123456789abcdef01234567", {{"nickname", "阿青"}}});
    c.fail(1, "a second outcome does not count");
  });
  // Joining first makes sure the outcome is already set, so done being false shows that completing
  // a call does not resume the routine; the next frame does.
  service.join();
  EXPECT_FALSE(out.done);
  engine.runFrames(1);
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.resumedOn, std::this_thread::get_id());
  ASSERT_TRUE(out.user);
  EXPECT_EQ(out.user->attribute("nickname"), "阿青");
  EXPECT_EQ(out.user->attribute("avatar"), "");
  // The late fail(1) changed nothing: the first outcome stands.
  EXPECT_EQ(out.error, 0);
}

TEST_F(SignInTest, CallsBeforeInitialisationFail) {
  Outcome current, login;
  // The calls are made outside the try block in await, so the error has to travel inside the call
  // and come out at co_await.
  Routines::start(await(SignInService::currentUser(), current));
  Routines::start(await(SignInService::loginWithStore(), login));
  engine.runFrames(1);
  EXPECT_EQ(current.error, SignInError::kNotInitialized);
  EXPECT_EQ(login.error, SignInError::kNotInitialized);
  EXPECT_EQ(SignInService::openDialog(), nullptr);
}

TEST_F(SignInTest, TwoSignInsWaitForOneDialogAndKeepTheAccount) {
  SignInService::initialize({});
  Outcome first, second, current;
  Routines::start(await(SignInService::loginWithStore(), first));
  Routines::start(await(SignInService::loginWithStore(), second));
  engine.runFrames(1);
  SignInDialog* dialog = SignInService::openDialog();
  ASSERT_NE(dialog, nullptr);
  // rfind at position 0 compares only the start of the text.
  EXPECT_EQ(dialog->nickname().rfind("玩家", 0), 0u) << "a first sign-in suggests a name";
  // The outer spaces are trimmed: the account below is named "阿青".
  dialog->setNickname("  阿青 ");
  dialog->confirm();
  engine.runFrames(2);
  ASSERT_TRUE(first.user && second.user);
  EXPECT_EQ(first.user->objectId, second.user->objectId);
  EXPECT_EQ(first.user->attribute("nickname"), "阿青");
  EXPECT_EQ(SignInService::openDialog(), nullptr);
  Routines::start(await(SignInService::currentUser(), current));
  engine.runFrames(1);
  ASSERT_TRUE(current.user);
  EXPECT_EQ(current.user->objectId, first.user->objectId);
}

// A stray byte typed into the nickname is dropped as it comes: the nickname is
// kept as typed and the same typing finds the same account again.
TEST_F(SignInTest, BytesThatAreNotUtf8AreDroppedAsTypedAndTheAccountIsFoundAgain) {
  SignInService::initialize({});
  // A failed ASSERT leaves only the lambda, which is why the caller checks the user again after
  // each use.
  auto signInTyping = [&](const std::string& typed, Outcome& out) {
    Routines::start(await(SignInService::loginWithStore(), out));
    engine.runFrames(1);
    SignInDialog* dialog = SignInService::openDialog();
    ASSERT_NE(dialog, nullptr);
    // Removes the suggested name, which would otherwise stay in front of the typed text.
    dialog->setNickname("");
    Input::typeText(typed);
    engine.runFrames(1);
    dialog->confirm();
    engine.runFrames(2);
    ASSERT_TRUE(out.user);
  };
  Outcome first, again;
  // 0xff occurs nowhere in UTF-8, and 0xe9 opens a three-byte character whose other two bytes
  // never come.
  signInTyping("阿\xff青\xe9", first);
  ASSERT_TRUE(first.user);
  EXPECT_EQ(first.user->attribute("nickname"), "阿青");
  // Drops what the service holds in memory, so the second sign-in has to find the account in the
  // file.
  SignInService::resetForTests();
  SignInService::initialize({});
  signInTyping("阿\xff青\xe9", again);
  ASSERT_TRUE(again.user);
  EXPECT_EQ(again.user->objectId, first.user->objectId);
  EXPECT_EQ(SignInAccounts::load(SignInService::accountsFile()).accounts().size(), 1u);
}
