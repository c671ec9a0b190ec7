#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/foundation/AudioManager.h"
#include "game/race/HiddenWeapon.h"
#include "game/race/NPCAI.h"
#include "tests/game/race/RaceFixture.h"

using engine::Vec3;

namespace {

class RunEnd : public racetest::RaceFixture {
 protected:
  // A hidden weapon on the player's lane where the sword is: death in the next frame.
  void killRider() {
    spawn("HiddenWeapon", swordAt(), &flow().HideWeaponList)
        .getComponent<HiddenWeapon>()
        ->IndexLine = panel().taskLineIndex();
    engine->runFrames(1);
    ASSERT_TRUE(panel().dead());
  }
  // The 2 seconds of real time after a death, at 30 frames a second.
  void waitOutTheDeath() { engine->runFrames(62); }
  void watchTheReviveVideo() {
    click("ResurrectionPanel", "BtnResurrection");
    flow().OnVideoComplete();  // no video front in the tests: the relay is told directly
    engine->runFrames(2);
  }
  int plays(const std::string& sound) {
    engine::AudioSource* source = AudioManager::Current().SourceOf(sound);
    return source ? source->playCount() : 0;
  }
  void openPause() { click("BattlePanel", "BtnPause"); }
  void openRevive() {
    killRider();
    waitOutTheDeath();
  }
};

}  // namespace

TEST_F(RunEnd, CompetitionPlaceCountsFinishedAndNearerRivals) {
  enterBare(2);
  ASSERT_EQ(flow().NPCAIList.size(), 2u);
  NPCAI& a = *flow().NPCAIList[0];
  NPCAI& b = *flow().NPCAIList[1];
  // Held still: a rival's own steps do not run while its object is off.
  a.gameObject().setActive(false);
  b.gameObject().setActive(false);
  const Vec3 end{0, 60, 200};
  struct {
    int aRanking;
    float aDistance, bDistance;
    int place;
  } cases[] = {{0, 80, 90, 1}, {1, 150, 90, 2}, {1, 150, 10, 3}, {0, 10, 10, 3}};
  for (const auto& c : cases) {
    a.Ranking = c.aRanking;
    a.transform().setPosition(end - Vec3{0, 0, c.aDistance});
    b.transform().setPosition(end - Vec3{0, 0, c.bDistance});
    placeSword(end - Vec3{0, 0, 50.0f});
    steps(1);
    EXPECT_EQ(flow().Ranking, c.place) << c.aDistance << " " << c.bDistance;
    EXPECT_EQ(text("TxtRanking"), std::to_string(c.place) + "/3");
  }

  // At the end object: a rival exactly as far as the player does not count.
  a.Ranking = 0;
  a.transform().setPosition(end - Vec3{30, 0, 40});
  b.transform().setPosition(end - Vec3{0, 0, 90});
  placeSword(end - Vec3{0, 0, 50});
  panel().OnMoveEndPos();
  EXPECT_EQ(flow().Ranking, 1);
  EXPECT_TRUE(flow().ReachEndPos);
  EXPECT_FALSE(flow().Start);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  engine->runFrames(1);
  EXPECT_TRUE(panelOpen("SettlementPanel"));
  EXPECT_EQ(plays("Settlement"), 1);
}

TEST_F(RunEnd, TheEndObjectEndsOnlyACompetition) {
  for (int mode : {1, 3, 2}) {
    enterBare(mode);
    placeSword(flow().EndPos->transform().position());
    engine::Time::setTimeScale(1.0f);
    engine->runFrames(2);
    EXPECT_EQ(flow().Start, mode != 2) << mode;
    EXPECT_EQ(flow().ReachEndPos, mode == 2) << mode;
    flow().Start = false;
    flow().EndGame();
    ASSERT_TRUE(engine->runUntil(
        [&] { return panelOpen("LobbyPanel") && !panelOpen("LoadingPanel"); }, 200));
  }
}

TEST_F(RunEnd, OneReviveThenASecondDeathEndsTheRunWithoutAnOffer) {
  enterBare(2);
  for (const auto& rival : flow().NPCAIList) {
    rival->gameObject().setActive(false);
    rival->transform().setPosition({0, 60, -240});
  }
  engine::Time::setTimeScale(1.0f);
  engine->runFrames(10);
  BattlePanel& p = panel();
  killRider();
  EXPECT_EQ(flow().Ranking, 3);  // at once
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const Vec3 where = swordAt();
  engine->runFrames(58);
  EXPECT_FALSE(panelOpen("ResurrectionPanel"));  // 2 seconds of real time
  engine->runFrames(4);
  ASSERT_TRUE(panelOpen("ResurrectionPanel"));
  EXPECT_EQ(flow().DeadCount, 1);

  watchTheReviveVideo();
  EXPECT_FALSE(panelOpen("ResurrectionPanel"));
  EXPECT_FALSE(p.dead());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_GT(p.linliTime(), p.linliTimeMax() - 0.1f);
  EXPECT_FALSE(flow().PlayerAnimator->getBool("Dead"));
  EXPECT_EQ(flow().PlayerAnimator->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
  EXPECT_FALSE(AudioManager::Current().SourceOf("Death")->isPlaying());
  EXPECT_EQ(plays("Resurrection"), 1);
  EXPECT_LT(Vec3::distance(swordAt(), where), 1.0f);  // on from the same spot
  engine->runFrames(1);
  EXPECT_EQ(flow().Ranking, 1);  // the flight ranks again

  killRider();
  waitOutTheDeath();
  EXPECT_FALSE(panelOpen("ResurrectionPanel"));
  EXPECT_TRUE(panelOpen("SettlementPanel"));
  EXPECT_EQ(flow().Ranking, 3);
  EXPECT_FALSE(flow().ReachEndPos);
  EXPECT_EQ(flow().DeadCount, 1);
}

TEST_F(RunEnd, ADeclinedOfferEndsTheRunAtOnceWithTheStonesSoFar) {
  // Sword 2 at level 96: 202 = 99, 30.99 stones a stone; four make 123.96.
  ConfigManger& config = ConfigManger::Instance();
  config.UnlockWeaponData(2);
  config.AddWeaponLv(2, 95);
  config.UserData.CurWeaponID = 2;
  enterBare(1);
  engine::Time::setTimeScale(1.0f);
  for (int i = 0; i < 4; ++i)
    spawn("StoneItem", swordAt() + Vec3{0, 0, 1}, &flow().StoneItemList);
  ASSERT_TRUE(engine->runUntil([&] { return panel().linshi() > 123.0f; }, 30));
  EXPECT_FLOAT_EQ(panel().linshi(), 4 * 30.99f);
  killRider();
  waitOutTheDeath();
  click("ResurrectionPanel", "BtnClose");
  EXPECT_TRUE(panelOpen("SettlementPanel"));
  EXPECT_FALSE(flow().Start);
  EXPECT_EQ(flow().AddStone, 123);
  EXPECT_FALSE(flow().ReachEndPos);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(RunEnd, ThePauseEndsTheRunWithoutTheStonesStillInFlight) {
  enterBare(1);
  engine::Time::setTimeScale(1.0f);
  spawn("StoneItem", swordAt() + Vec3{0, 0, 1}, &flow().StoneItemList);
  ASSERT_TRUE(engine->runUntil([&] { return panel().linshi() > 0.0f; }, 30));
  spawn("StoneItem", swordAt() + Vec3{0, 9.5f, 0}, &flow().StoneItemList);
  engine->runFrames(1);  // drawn in; it needs several steps to arrive
  ASSERT_TRUE(flow().StoneItemList.empty());
  click("BattlePanel", "BtnPause");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  click("PausePanel", "BtnClose");
  EXPECT_FALSE(panelOpen("PausePanel"));
  EXPECT_TRUE(panelOpen("SettlementPanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(flow().AddStone, 30);
  EXPECT_FALSE(flow().ReachEndPos);
  engine->runFrames(30);
  EXPECT_EQ(panel().linshi(), 30.0f);
}

TEST_F(RunEnd, APauseDuringTheDeathWaitKeepsTimeStillAndItsEndStopsTheWait) {
  enterBare(1);
  BattlePanel& p = panel();
  killRider();
  click("BattlePanel", "BtnPause");
  ASSERT_TRUE(panelOpen("PausePanel"));
  click("PausePanel", "BtnContinue");
  EXPECT_FALSE(panelOpen("PausePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);  // the rider is still dead
  EXPECT_TRUE(p.dead());
  waitOutTheDeath();
  ASSERT_TRUE(panelOpen("ResurrectionPanel"));  // the run went on: the offer comes
  watchTheReviveVideo();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // The second death, ended from the pause panel while the wait runs.
  killRider();
  click("BattlePanel", "BtnPause");
  click("PausePanel", "BtnClose");
  ASSERT_TRUE(panelOpen("SettlementPanel"));
  flow().AddStone += 500;  // what the result panel adds
  waitOutTheDeath();
  EXPECT_FALSE(panelOpen("ResurrectionPanel"));
  EXPECT_EQ(plays("Settlement"), 1);
  EXPECT_EQ(flow().AddStone, 500);  // not written again
}

TEST_F(RunEnd, ThePauseOfARunThatEndedDuringTheFirstDeathWaitOffersNoRevive) {
  enterBare(3);
  killRider();
  click("BattlePanel", "BtnPause");
  click("PausePanel", "BtnClose");
  waitOutTheDeath();
  EXPECT_FALSE(panelOpen("ResurrectionPanel"));
  EXPECT_EQ(flow().DeadCount, 0);
  EXPECT_EQ(plays("Settlement"), 1);
}

TEST_F(RunEnd, TheCallbacksOfARacePanelThatIsGoneDoNothing) {
  // Each row opens a panel that takes one of the race panel's callbacks, removes the
  // race panel, then presses the button that would call back.
  struct {
    const char* panel;
    bool revive;
  } rows[] = {{"PausePanel", false}, {"ResurrectionPanel", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.panel);
    enterBare(1);
    if (row.revive)
      openRevive();
    else
      openPause();
    ASSERT_TRUE(panelOpen(row.panel));
    UIManager::Instance().HidePanel("BattlePanel", true);
    engine->runFrames(1);
    click(row.panel, "BtnClose");
    EXPECT_FALSE(panelOpen(row.panel));
    EXPECT_FALSE(panelOpen("SettlementPanel"));  // no end of the run came back
    EXPECT_EQ(plays("Settlement"), 0);
    engine::Time::setTimeScale(1.0f);
    flow().Start = false;
    flow().EndGame();
    ASSERT_TRUE(engine->runUntil([&] { return panelOpen("LobbyPanel"); }, 200));
  }
}
