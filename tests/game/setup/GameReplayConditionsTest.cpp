/*
 * Follows the PANEL replay condition through one panel's life: false before any UIManager exists,
 * true right after ShowPanel, and false again from HidePanel on. The predicate is looked up once
 * and asked again after each step.
 */
#include <gtest/gtest.h>

#include "engine/replay/ReplayConditions.h"
#include "game/foundation/UIManager.h"
#include "game/menus/SystemPanel.h"
#include "tests/game/support/GameFixture.h"

namespace {

class ReplayConditionsOfTheGame : public GameFixture {};

TEST_F(ReplayConditionsOfTheGame, APanelIsOpenFromItsShowUntilItIsHidden) {
  engine::ReplayConditions conditions;
  AddGameReplayConditions(conditions);
  const auto* panelOpen = conditions.find("PANEL");
  ASSERT_NE(panelOpen, nullptr);
  EXPECT_FALSE((*panelOpen)("SystemPanel")) << "no canvas yet, and none made by asking";
  EXPECT_FALSE(UIManager::HasInstance());

  UIManager::Instance().ShowPanel<SystemPanel>(UILayer_Enum::System);
  EXPECT_TRUE((*panelOpen)("SystemPanel"));
  EXPECT_FALSE((*panelOpen)("LobbyPanel"));
  UIManager::Instance().HidePanel<SystemPanel>(true);
  // Asked before a frame has run, so hiding alone must turn the answer false.
  EXPECT_FALSE((*panelOpen)("SystemPanel")) << "on its way out";
  engine->runFrames(1);
  EXPECT_FALSE((*panelOpen)("SystemPanel"));
}

}  // namespace
