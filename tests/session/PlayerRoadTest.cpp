#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/session/support/GameSession.h"
#include "tests/session/support/Picture.h"
#include "tests/session/support/Scripts.h"

// The road of one player through the built game, one session a script (see
// tests/session/scripts): (a) the first start, sign-in and an Exploration run ended
// from the pause panel; (b) a Competition run to the end gate and a Task run ended
// from the pause panel; (c) the Hero and Sword tabs; (d) a later start that enters with
// the account kept on the device and finds everything as (a) to (c) left it.

namespace {

using engine::Color;
using engine::Rect;

// The engine's random numbers are fixed so that every run lays out its map alike:
// on this one the Task run's main lane holds a task item in the stretch ridden. A
// change to what draws random numbers before that run may need another seed (any for
// which session (b) collects a task item).
const std::string kSeed = "3";
constexpr int kFirstBalance = 5000;  // what a new account starts with

const Color kGold{0.85f, 0.68f, 0.4f, 1};
const Color kJade{0.3f, 0.7f, 0.6f, 1};

// Stones shown as "+297" by the result panel.
int StonesOf(const std::string& shown) {
  return std::stoi(shown.substr(shown.find('+') + 1));
}

void ExpectTheLobby(const Picture& lobby, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_GT(lobby.colourCount({0, 0, 1080, 1920}), 60) << "not a blank screen";
  EXPECT_GT(lobby.shareLike({300, 470, 480, 100}, kGold, 0.35f), 0.5f) << "进入";
  EXPECT_GT(lobby.colourCount({90, 1040, 900, 500}), 30) << "the map's picture";
  EXPECT_LT(Picture::brightness(lobby.mean({0, 1740, 660, 160})), 0.35f) << "the header";
  EXPECT_GT(lobby.shareLike({758, 1714, 60, 60}, kJade, 0.35f), 0.2f) << "the header's stone";
}

class PlayerRoad : public ::testing::Test {
 protected:
  // A server clock that never answers: the sessions play alike with or without a network.
  void SetUp() override { session.writeSettings(R"({ "time.sites": ["https://127.0.0.1:9"] })"); }

  // One start of the game through the scripts, then quit: it must end by itself,
  // with 0 and without an error in its log.
  GameSession::Outcome play(std::initializer_list<std::string> parts) {
    auto outcome = session.run(SessionScript(parts) + "QUIT\n", {"--offscreen", "--seed", kSeed});
    EXPECT_EQ(outcome.exitCode, 0) << session.log() << session.output();
    EXPECT_EQ(session.logErrors(), std::vector<std::string>{});
    return outcome;
  }
  Picture picture(const std::string& name) const { return Picture(session.picture(name)); }

  // (a): the balance grows by the result's stones, in the save and on the header.
  void CheckExplorationRun(int balanceBefore) {
    const std::string log = session.log();
    auto fieldLoaded = log.find("scene loaded: Scenes/Map/Demo_Scene_Field");
    ASSERT_NE(fieldLoaded, std::string::npos);
    EXPECT_NE(log.find("scene loaded: Scenes/Main", fieldLoaded), std::string::npos);

    auto money = session.loggedTexts("TxtMoney");
    ASSERT_EQ(money.size(), 3u) << "the lobby, the result, the lobby again";
    EXPECT_EQ(money[0], std::to_string(balanceBefore));
    const int earned = StonesOf(money[1]);
    EXPECT_GE(earned, 0);
    auto save = session.save();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->CurMoney, balanceBefore + earned);
    EXPECT_EQ(money[2], std::to_string(save->CurMoney)) << "the header shows the save's balance";
    EXPECT_EQ(save->CurMapID, 1);

    ExpectTheLobby(picture("lobby"), "lobby");
    ExpectTheLobby(picture("lobby-again"), "lobby again");
    Picture flight = picture("flight");
    EXPECT_GT(flight.colourCount({0, 0, 1080, 1920}), 60);
    EXPECT_GT(flight.shareLike({160, 1714, 340, 16}, kJade, 0.4f), 0.5f) << "spirit power";
    Picture pause = picture("pause");
    EXPECT_GT(pause.shareLike({300, 890, 480, 80}, kGold, 0.35f), 0.5f) << "继续飞行";
    EXPECT_LT(Picture::brightness(pause.mean({200, 1120, 680, 60})), 0.3f) << "the dialog";
    Picture result = picture("result");
    EXPECT_GT(result.shareLike({300, 500, 480, 70}, kGold, 0.35f), 0.5f) << "领取灵石";
    EXPECT_LT(Picture::brightness(result.mean({200, 1620, 680, 40})), 0.3f) << "the dialog";
  }

  // (b): the end gate reached, a task item collected, both results paid.
  void CheckCompetitionAndTask(int balanceBefore) {
    auto ranking = session.loggedText("TxtRanking");
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(*ranking == "1/3" || *ranking == "2/3" || *ranking == "3/3") << *ranking;
    auto tasks = session.loggedText("TxtTaskItemCount");
    ASSERT_TRUE(tasks);
    EXPECT_GT(std::stoi(*tasks), 0) << *tasks;

    auto money = session.loggedTexts("TxtMoney");
    ASSERT_EQ(money.size(), 3u) << "two results, then the lobby";
    const int earned = StonesOf(money[0]) + StonesOf(money[1]);
    EXPECT_GT(earned, 0);
    auto save = session.save();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->CurMoney, balanceBefore + earned);
    EXPECT_EQ(money[2], std::to_string(save->CurMoney));

    Picture competition = picture("competition");
    EXPECT_GT(competition.colourCount({0, 0, 1080, 1920}), 60);
    EXPECT_GT(Picture::brightness(competition.mean({20, 1560, 280, 60})), 0.0f);
    Picture task = picture("task");
    EXPECT_GT(task.colourCount({0, 0, 1080, 1920}), 60);
    // The lane buttons stand at the bottom corners, gold-rimmed.
    EXPECT_GT(task.shareLike({60, 180, 240, 240}, kGold, 0.45f), 0.05f) << "BtnLeft";
    EXPECT_GT(task.shareLike({780, 180, 240, 240}, kGold, 0.45f), 0.05f) << "BtnRight";
    for (const char* result : {"competition-result", "task-result"}) {
      Picture shown = picture(result);
      EXPECT_GT(shown.shareLike({300, 500, 480, 70}, kGold, 0.35f), 0.5f) << result << ": 领取灵石";
    }
  }

  // (c): what the two tabs changed, in the save and on the header.
  void CheckHeroAndSword(int balanceBefore) {
    auto save = session.save();
    ASSERT_TRUE(save);
    auto money = session.loggedTexts("TxtMoney");
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[0], std::to_string(balanceBefore));
    EXPECT_EQ(save->CurMoney, balanceBefore - 350 - 1000) << "one strengthening of each";
    EXPECT_EQ(money[1], std::to_string(save->CurMoney));
    ASSERT_EQ(save->HeroDataList.size(), 2u);
    EXPECT_EQ(save->HeroDataList[0].ID, 1);
    EXPECT_EQ(save->HeroDataList[0].Lv, 2);
    EXPECT_EQ(save->HeroDataList[1].ID, 2);
    EXPECT_EQ(save->CurHeroID, 2);
    ASSERT_EQ(save->WeaponDataList.size(), 2u);
    EXPECT_EQ(save->WeaponDataList[0].ID, 1);
    EXPECT_EQ(save->WeaponDataList[0].Lv, 2);
    EXPECT_EQ(save->WeaponDataList[1].ID, 3);
    EXPECT_EQ(save->CurWeaponID, 3);

    Picture hero = picture("hero-out");
    EXPECT_GT(hero.colourCount({40, 1000, 460, 700}), 40) << "the hero's picture";
    Picture sword = picture("sword-equipped");
    EXPECT_GT(sword.shareLike({100, 1100, 880, 400}, Color{0.3f, 0.8f, 0.55f, 1}, 0.35f), 0.05f)
        << "the green blade of 流光剑 in the case";
  }

  GameSession session;
};

TEST_F(PlayerRoad, A_FirstStartSignsInAndPlaysAnExplorationRunEndedFromThePause) {
  play({"first-start-sign-in", "exploration-paused"});
  CheckExplorationRun(kFirstBalance);
}

TEST_F(PlayerRoad, B_ACompetitionRunReachesTheEndGateAndATaskRunEndsFromThePause) {
  play({"first-start-sign-in", "competition-and-task"});
  CheckCompetitionAndTask(kFirstBalance);
}

TEST_F(PlayerRoad, C_TheHeroAndSwordTabsUnlockEquipAndStrengthen) {
  play({"first-start-sign-in", "hero-and-sword"});
  CheckHeroAndSword(kFirstBalance);
}

TEST_F(PlayerRoad, D_ALaterStartEntersWithTheKeptAccountAndFindsEverythingAsItWas) {
  play({"first-start-sign-in", "exploration-paused"});
  CheckExplorationRun(kFirstBalance);
  const int afterA = session.save()->CurMoney;
  play({"competition-and-task"});
  CheckCompetitionAndTask(afterA);
  const int afterB = session.save()->CurMoney;
  play({"hero-and-sword"});
  CheckHeroAndSword(afterB);
  const auto saved = session.save();
  const auto files = session.saveFiles();

  play({"later-start"});
  EXPECT_EQ(session.log().find("SignInDialog"), std::string::npos) << "no sign-in screen";
  EXPECT_EQ(session.loggedText("TxtMoney"), std::to_string(saved->CurMoney));
  EXPECT_EQ(session.loggedText("LobbyPanel/TxtName"), "青璃") << "the hero sent out";
  EXPECT_EQ(session.save(), saved);
  EXPECT_EQ(session.saveFiles(), files) << "a start that changes nothing saves nothing";
  ExpectTheLobby(picture("home"), "home");
}

}  // namespace
