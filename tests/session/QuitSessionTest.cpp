#include <gtest/gtest.h>

#include <csignal>
#include <ostream>

#include "tests/session/support/GameSession.h"
#include "tests/session/support/Scripts.h"

namespace {

// Where the game is when it is told to stop: the script that takes it there, which
// ends by logging the live counts under the label "here".
struct Moment {
  const char* name;
  int signal;
  const char* script;
};

void PrintTo(const Moment& moment, std::ostream* out) {
  *out << moment.name;
}

const Moment kMoments[] = {
    {"InTheLobby", SIGTERM, "WAIT_PANEL LobbyPanel\n+20 COUNTS here\n"},
    {"InARun", SIGTERM,
     "WAIT_PANEL LobbyPanel\n+10 TAP AdventurePanel/BtnEnter\nWAIT_PANEL BattlePanel\n"
     "+30 down 260 310\n+1 move 280 330\n+60 COUNTS here\n"},
    {"OnTheResultPanel", SIGINT,
     "WAIT_PANEL LobbyPanel\n+10 TAP AdventurePanel/BtnEnter\nWAIT_PANEL BattlePanel\n"
     "+30 down 260 310\n+1 move 280 330\n+120 up\n+1 TAP BattlePanel/BtnPause\n"
     "WAIT_PANEL PausePanel\n+5 TAP PausePanel/BtnClose\nWAIT_PANEL SettlementPanel\n"
     "+10 COUNTS here\n"},
};

// A game told to stop while it runs ends its frame, shuts down as if its window had
// closed, and leaves the save as the last save point wrote it: a run's stones reach
// the save only when its result panel closes.
class QuitSession : public ::testing::TestWithParam<Moment> {};

TEST_P(QuitSession, ASignalEndsTheGameCleanlyAndTheSaveStaysAsItWas) {
  const Moment& moment = GetParam();
  GameSession session;
  session.writeSettings(R"({ "time.sites": ["https://127.0.0.1:9"] })");
  const std::string account = session.signInAs("剑客小白");
  session.writeSave(account, [](UserData& d) { d.CurMoney = 777; });
  const auto before = session.saveFiles();
  ASSERT_FALSE(before.empty());

  session.start(moment.script, {"--headless"});
  ASSERT_TRUE(session.waitForLog("live counts at here")) << session.log();
  session.sendSignal(moment.signal);
  auto outcome = session.finish();
  EXPECT_EQ(outcome.exitCode, 0) << "signal " << outcome.signal << "\n" << session.output();
  EXPECT_NE(session.log().find("asked to stop by signal " + std::to_string(moment.signal)),
            std::string::npos)
      << session.log();
  EXPECT_EQ(session.logErrors(), std::vector<std::string>{});
  EXPECT_EQ(session.saveFiles(), before) << "nothing written, nothing left half-written";

  // The next start is clean: the same save, read without complaint, the lobby as ever.
  auto again = session.run("WAIT_PANEL LobbyPanel\n+5 TEXT TxtMoney\nQUIT\n", {"--headless"});
  EXPECT_EQ(again.exitCode, 0) << session.log();
  EXPECT_EQ(session.logErrors(), std::vector<std::string>{});
  EXPECT_EQ(session.loggedText("TxtMoney"), "777");
  ASSERT_TRUE(session.save());
  EXPECT_EQ(session.save()->CurMoney, 777);
}

TEST(ScriptedStart, AStepThatFailsEndsTheGameWithThreeNamingItsLine) {
  GameSession session;
  auto outcome =
      session.run("WAIT_PANEL LoginPanel\n+5 WAIT_PANEL NoSuchPanel 0.5\nQUIT\n", {"--headless"});
  EXPECT_EQ(outcome.exitCode, 3);
  const auto errors = session.logErrors();
  ASSERT_EQ(errors.size(), 1u) << session.log();
  EXPECT_NE(
      errors[0].find("input replay line 2: WAIT_PANEL NoSuchPanel: did not hold within 0.5 s"),
      std::string::npos)
      << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitSession, ::testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
