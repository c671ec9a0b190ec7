#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/session/support/GameSession.h"
#include "tests/session/support/Picture.h"
#include "tests/session/support/Scripts.h"

// The built game played from the keyboard through an input script: the keys reach
// the game by the same way the window's keys do (see tests/session/scripts/desktop-keys.txt).

namespace {

// The dash button's face (canvas units), which its cooldown darkens.
constexpr engine::Rect kDashFace{800, 230, 150, 150};
// Where the pause panel's dialog stands.
constexpr engine::Rect kPauseDialog{200, 1120, 680, 60};

int HeightOf(const std::string& shown) {
  // "高度:150尺": the number between the colon and the unit.
  const auto colon = shown.find(':');
  return std::stoi(shown.substr(colon + 1));
}

}  // namespace

TEST(DesktopKeysSession, ARunIsSteeredDashedPausedAndEndedFromTheKeyboard) {
  GameSession session;
  session.writeSettings(R"({ "time.sites": ["https://127.0.0.1:9"] })");
  auto outcome = session.run(SessionScript({"first-start-sign-in", "desktop-keys"}) + "QUIT\n",
                             {"--offscreen", "--seed", "3"});
  ASSERT_EQ(outcome.exitCode, 0) << session.log() << session.output();
  EXPECT_EQ(session.logErrors(), std::vector<std::string>{});

  // W held climbs.
  auto heights = session.loggedTexts("TxtCurHeight");
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_GT(HeightOf(heights[1]), HeightOf(heights[0]) + 5) << heights[0] << " then " << heights[1];

  // Space started the dash button's cooldown while W and D steered.
  Picture before(session.picture("keys-before-dash"));
  Picture dash(session.picture("keys-dash"));
  EXPECT_LT(Picture::brightness(dash.mean(kDashFace)),
            Picture::brightness(before.mean(kDashFace)) - 0.05f)
      << "the cooldown shade over the dash button";

  // Escape opened the pause, and the next Escape closed it again.
  Picture pause(session.picture("keys-pause"));
  Picture resumed(session.picture("keys-resumed"));
  EXPECT_LT(Picture::brightness(pause.mean(kPauseDialog)), 0.3f) << "the pause dialog";
  EXPECT_GT(Picture::brightness(resumed.mean(kPauseDialog)),
            Picture::brightness(pause.mean(kPauseDialog)) + 0.1f)
      << "the dialog gone, the sky behind it";

  // Escape on the result took its stones: the lobby shows the saved, larger balance.
  auto money = session.loggedTexts("TxtMoney");
  ASSERT_EQ(money.size(), 2u) << "the lobby before and after the run";
  auto save = session.save();
  ASSERT_TRUE(save);
  EXPECT_EQ(money[1], std::to_string(save->CurMoney));
  EXPECT_GE(save->CurMoney, std::stoi(money[0]));
  EXPECT_NE(session.log().find("scene loaded: Scenes/Map/Demo_Scene_Field"), std::string::npos);
}
