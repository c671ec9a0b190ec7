#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/session/support/GameSession.h"

namespace {

namespace fs = std::filesystem;

// Two games on one data folder would overwrite each other's saves: the second one
// says so and leaves, before it has touched anything; a game that dies, however it
// dies, lets the next one in.
TEST(DataFolderSession, ASecondGameOnTheSameFolderSaysSoAndLeaves) {
  GameSession session;
  const std::string account = session.signInAs("剑客小白");
  session.writeSave(account, [](UserData& d) { d.CurMoney = 777; });
  // What a writer that died before its rename left behind.
  const fs::path leftover = session.data() / ("sd_" + account + ".txt.999999-1.tmp");
  std::ofstream(leftover) << "half a save";

  session.start("WAIT_PANEL LobbyPanel\n+5 COUNTS here\nWAIT_OBJECT NothingOfThatName 200\n",
                {"--headless"});
  ASSERT_TRUE(session.waitForLog("live counts at here")) << session.log();
  EXPECT_FALSE(fs::exists(leftover)) << "the folder's one game clears what dead writers left";

  auto second = session.runBeside({"--headless", "--frames", "30"});
  EXPECT_EQ(second.exitCode, 4) << session.outputBeside();
  EXPECT_NE(session.outputBeside().find("another game is running on the data folder " +
                                        session.data().string()),
            std::string::npos)
      << session.outputBeside();
  EXPECT_EQ(session.log().find("quit after"), std::string::npos)
      << "the second game wrote nothing into the first one's log";

  session.sendSignal(SIGKILL);  // as a crash: the kernel lets go of the lock
  EXPECT_EQ(session.finish().signal, SIGKILL);
  auto again = session.run("WAIT_PANEL LobbyPanel\n+5 TEXT TxtMoney\nQUIT\n", {"--headless"});
  EXPECT_EQ(again.exitCode, 0) << session.output();
  EXPECT_EQ(session.loggedText("TxtMoney"), "777");
}

// Names of pictures from the command line and from scripts stay inside the data
// folder: absolute names, ".." and links that lead out are refused before anything
// is written, and nothing is made outside.
TEST(DataFolderSession, PicturesAreWrittenInsideTheDataFolderOnly) {
  GameSession session;
  const fs::path outside = session.data().parent_path().parent_path() / "outside";
  fs::create_directories(outside);
  fs::create_directories(session.data());
  fs::create_directory_symlink(outside, session.data() / "out");
  const std::string absolute = (outside / "a.png").string();
  struct Case {
    std::string name;
    std::vector<std::string> options;
    std::string script;
    int exitCode;
    std::string says;  // in the output for 2, in the log's error for 3
  };
  const std::vector<std::string> oneFrame{"--headless", "--frames", "1", "--screenshot"};
  auto withShot = [&](const std::string& name) {
    auto options = oneFrame;
    options.push_back(name);
    return options;
  };
  const Case cases[] = {
      {"--screenshot absolute", withShot(absolute), "QUIT\n", 2,
       "--screenshot: screenshot name \"" + absolute + "\" is absolute"},
      {"--screenshot ..", withShot("../a.png"), "QUIT\n", 2,
       "--screenshot: screenshot name \"../a.png\" leaves the data folder"},
      {"--screenshot through a link", withShot("out/a.png"), "QUIT\n", 2,
       "--screenshot: screenshot name \"out/a.png\" leads out of the data folder"},
      {"SHOT absolute",
       {"--headless"},
       "COUNTS start\nSHOT " + (outside / "b").string() + "\n",
       3,
       "input replay line 2: SHOT " + (outside / "b").string() + ": screenshot name"},
      {"SHOT through a link",
       {"--headless"},
       "COUNTS start\nSHOT out/deeper/b\n",
       3,
       "input replay line 2: SHOT out/deeper/b: screenshot name \"out/deeper/b.png\" leads out"},
      {"good names", withShot("shots/last.png"), "SHOT shots/day-1/b\nQUIT\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto outcome = session.run(c.script, c.options);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << session.output();
    if (c.exitCode == 2) {
      EXPECT_NE(session.output().find(c.says), std::string::npos) << session.output();
    } else if (c.exitCode == 3) {
      const auto errors = session.logErrors();
      ASSERT_FALSE(errors.empty()) << session.log();
      EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
  }
  EXPECT_TRUE(fs::is_regular_file(session.data() / "shots" / "last.png"));
  EXPECT_TRUE(fs::is_empty(outside));
}

}  // namespace
