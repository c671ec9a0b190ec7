#include <gtest/gtest.h>

#include <csignal>

#include "engine/sdk/SignInAccounts.h"
#include "tests/session/support/GameSession.h"
#include "tests/session/support/Picture.h"
#include "tests/session/support/Scripts.h"

namespace {

using engine::Color;
using engine::Rect;

// The sign-in panel's 登录 and the sign-in screen, in canvas units.
constexpr Rect kLoginButton{220, 665, 640, 150};
// The field's left end, where four characters of the nickname stand.
constexpr Rect kNicknameStart{180, 990, 220, 110};
constexpr Rect kScreenLogin{570, 718, 340, 124};

TEST(SignInSession, AFirstStartSignsInUnderTheNicknameTyped) {
  GameSession session;
  auto outcome = session.run(SessionScript({"first-start-sign-in"}) + "+30 QUIT\n");
  ASSERT_EQ(outcome.exitCode, 0) << session.log();

  // The panel: a gold 登录 over the dark title art.
  Picture login(session.picture("login"));
  EXPECT_GT(login.shareLike(kLoginButton, Color{0.85f, 0.68f, 0.4f, 1}, 0.35f), 0.5f);
  EXPECT_GT(login.colourCount({0, 0, 1080, 1920}), 40) << "not a blank screen";
  EXPECT_LT(Picture::brightness(login.mean({0, 1700, 1080, 220})), 0.35f) << "the night sky";

  // The sign-in screen over the dimmed panel: paper, the nickname in ink, an orange 登录.
  Picture screen(session.picture("sign-in-screen"));
  EXPECT_GT(screen.shareLike({140, 1250, 800, 60}, Color{0.97f, 0.95f, 0.9f, 1}, 0.1f), 0.6f);
  EXPECT_GT(screen.shareLike(kNicknameStart, Color{0.22f, 0.16f, 0.1f, 1}, 0.4f), 0.03f)
      << "the typed nickname shows";
  EXPECT_GT(screen.shareLike(kScreenLogin, Color{0.86f, 0.52f, 0.14f, 1}, 0.2f), 0.6f);
  EXPECT_LT(Picture::brightness(screen.mean({0, 0, 1080, 300})),
            Picture::brightness(login.mean({0, 0, 1080, 300})))
      << "the shade dims what is under the screen";

  // The device keeps the account, under the nickname typed.
  auto accounts = engine::SignInAccounts::load(session.data() / "signin_accounts.json");
  ASSERT_NE(accounts.current(), nullptr);
  EXPECT_EQ(accounts.current()->nickname, "剑客小白");
}

}  // namespace
