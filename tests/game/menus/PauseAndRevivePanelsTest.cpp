/*
 * Opens the pause panel and the revive offer, clicks their buttons by name and checks the order in
 * which each one closes, sets the time scale and calls back. The fixture stands in for the panels'
 * owner: its callbacks record what they see at the moment they are called, because they may then
 * change the time scale themselves. The tests compare those records with the state left after the
 * click.
 */
#include <gtest/gtest.h>

#include "game/foundation/AudioManager.h"
#include "game/menus/PausePanel.h"
#include "game/menus/ResurrectionPanel.h"
#include "tests/game/support/RunEndFixture.h"

namespace {

const char* kPause = "PausePanel";
const char* kRevive = "ResurrectionPanel";

// Plays the race panel's side: what it installs and what it hears back.
class RunPanels : public RunEndFixture {
 protected:
  void SetUp() override {
    RunEndFixture::SetUp();
    run().Start = true;
  }

  void pause() {
    UIManager::Instance().ShowPanel<PausePanel>(UILayer_Enum::Middle, [this](PausePanel* p) {
      p->OnSettlementAction = [this] {
        // Recorded before time is stopped below; the other way round, every record would hold 0
        // and say nothing about the panel.
        settlements.push_back({engine::Time::timeScale(), panelOpen(kPause)});
        engine::Time::setTimeScale(0);  // as the race panel's end of the run does
      };
      // Asked at call time, so a test may change riderDead while the panel is open.
      p->IsRiderDead = [this] { return riderDead; };
    });
    engine->runFrames(1);
  }
  // The first death: time stopped, then the offer.
  void offerRevive() {
    engine::Time::setTimeScale(0);
    UIManager::Instance().ShowPanel<ResurrectionPanel>(
        UILayer_Enum::Middle, [this](ResurrectionPanel* p) {
          p->ResurrectionAction = [this](bool revive) {
            answers.push_back(revive);
            answeredWithPanelOpen = panelOpen(kRevive);
            // A refusal leaves the time scale alone, so a 0 after declining shows that the panel
            // did not restart time either.
            if (revive)
              engine::Time::setTimeScale(1);
          };
        });
    engine->runFrames(1);
  }

  struct Settlement {
    float timeScale;
    bool pauseOpen;
  };
  std::vector<Settlement> settlements;
  std::vector<bool> answers;
  // Starts true, so a test expecting false passes only if the callback ran and found the panel
  // closed.
  bool answeredWithPanelOpen = true;
  bool riderDead = false;
};

}  // namespace

TEST_F(RunPanels, ContinueResumesTimeAndEveryPauseIsANewPanel) {
  pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Ref<PausePanel> first = UIManager::Instance().GetPanel<PausePanel>();
  click(kPause, "BtnContinue");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(panelOpen(kPause));
  engine->runFrames(1);
  EXPECT_FALSE(first);  // destroyed
  EXPECT_TRUE(settlements.empty());

  // Opened without a setup callback: a reused panel would still carry the action that pause()
  // installed.
  UIManager::Instance().ShowPanel<PausePanel>(UILayer_Enum::Middle);
  PausePanel* second = UIManager::Instance().GetPanel<PausePanel>();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->OnSettlementAction);
  EXPECT_EQ(AudioManager::Current().SourceOf("Button"), nullptr);  // silent buttons
}

TEST_F(RunPanels, EndingTheRunResumesTimeClosesThenHandsOver) {
  pause();
  click(kPause, "BtnClose");
  ASSERT_EQ(settlements.size(), 1u);
  EXPECT_EQ(settlements[0].timeScale, 1.0f);
  EXPECT_FALSE(settlements[0].pauseOpen);
  // This 0 comes from the fixture's callback; the recorded 1 is what the panel had set before
  // calling it.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(RunPanels, WithoutAnEndOfRunTheEndButtonOnlyCloses) {
  UIManager::Instance().ShowPanel<PausePanel>(UILayer_Enum::Middle);
  engine->runFrames(1);
  click(kPause, "BtnClose");
  EXPECT_FALSE(panelOpen(kPause));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RunPanels, ContinueDuringTheDeathWaitKeepsTimeStopped) {
  riderDead = true;
  engine::Time::setTimeScale(0);
  pause();
  click(kPause, "BtnContinue");
  EXPECT_FALSE(panelOpen(kPause));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  // Ending the run from there still reaches the result.
  pause();
  click(kPause, "BtnClose");
  // One record after two pauses: Continue added none.
  EXPECT_EQ(settlements.size(), 1u);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(RunPanels, DecliningTheReviveAnswersNoAfterClosingAndAsksForNoVideo) {
  offerRevive();
  click(kRevive, "BtnClose");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(answeredWithPanelOpen);
  EXPECT_EQ(front->requests, 0);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(RunPanels, AWatchedVideoRevivesAFrameLaterAndAnAbandonedOneChangesNothing) {
  offerRevive();
  click(kRevive, "BtnResurrection");
  EXPECT_EQ(front->requests, 1);
  engine->runFrames(5);  // closed early: no completion
  EXPECT_TRUE(panelOpen(kRevive));
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  click(kRevive, "BtnResurrection");
  run().OnVideoComplete();
  EXPECT_TRUE(panelOpen(kRevive));
  engine->runFrames(2);
  // Two requests but a single answer, since the abandoned video gave none.
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(answeredWithPanelOpen);
  EXPECT_FALSE(panelOpen(kRevive));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RunPanels, ClosingTheOfferWithdrawsItsPendingVideo) {
  offerRevive();
  click(kRevive, "BtnResurrection");
  // Read after the request and before the completion, so a reward paid for the withdrawn video
  // would show as a difference.
  int balance = money();
  // The video completes just as the player declines, and the run has ended.
  completeVideoAround([&] { click(kRevive, "BtnClose"); });
  // Exactly one answer: a video still honoured after the refusal would append a true.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(money(), balance);
}
