#include <gtest/gtest.h>

#include <csignal>

#include "tests/session/support/GameSession.h"
#include "tests/session/support/Scripts.h"

namespace {

// A game told to stop while it runs: it ends its frame, shuts down as if its window
// had closed, and leaves the save as the last save point wrote it.
class QuitSession : public ::testing::TestWithParam<int> {};

TEST_P(QuitSession, ASignalEndsTheGameCleanlyAndTheSaveStaysAsItWas) {
  const int signal = GetParam();
  GameSession session;
  const std::string account = session.signInAs("剑客小白");
  session.writeSave(account, [](UserData& d) { d.CurMoney = 777; });
  const auto before = session.saveFiles();
  ASSERT_FALSE(before.empty());

  session.start("WAIT_PANEL LobbyPanel\n+20 COUNTS running\n");
  ASSERT_TRUE(session.waitForLog("live counts at running")) << session.log();
  session.sendSignal(signal);
  auto outcome = session.finish();
  EXPECT_EQ(outcome.exitCode, 0) << "signal " << outcome.signal << "\n" << session.output();
  EXPECT_NE(session.log().find("asked to stop by signal " + std::to_string(signal)),
            std::string::npos)
      << session.log();
  EXPECT_EQ(session.saveFiles(), before) << "nothing written, nothing left half-written";

  // The next start is clean: the same save, read without complaint.
  auto again = session.run("WAIT_PANEL LobbyPanel\n+5 QUIT\n");
  EXPECT_EQ(again.exitCode, 0) << session.log();
  EXPECT_EQ(session.log().find("damaged"), std::string::npos) << session.log();
  ASSERT_TRUE(session.save());
  EXPECT_EQ(session.save()->CurMoney, 777);
}

INSTANTIATE_TEST_SUITE_P(TermAndInterrupt, QuitSession, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

}  // namespace
