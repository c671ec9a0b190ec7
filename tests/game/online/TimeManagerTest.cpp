/*
 * Drives TimeManager against scripted HTTP replies and a clock that the tests move by hand. The
 * fixture's responder logs which site was asked and replies with the current value of `answer`, or
 * with a refused connection while that is empty. The tests cover the rotation through the sites,
 * the count before a reply, the count after one, and a reply whose date cannot be read.
 */
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/net/Http.h"
#include "game/online/TimeManager.h"
#include "tests/game/support/GameFixture.h"

namespace {

class ServerClock : public GameFixture {
 protected:
  void SetUp() override {
    // The zone is set before the base SetUp, so whatever that starts already sees it.
    setenv("TZ", "CST-8", 1);
    tzset();
    GameFixture::SetUp();
    engine::Json sites = engine::Json::array();
    for (const char* s : {"http://127.0.0.1:1/a", "http://127.0.0.1:1/b", "http://127.0.0.1:1/c",
                          "http://127.0.0.1:1/d", "http://127.0.0.1:1/e"}) {
      sites.push(engine::Json(s));
    }
    engine::Settings::set("time.sites", sites);
    engine::Http::setResponder([this](const std::string& url) {
      // The site addresses differ in their last letter, which is enough to log the order of the
      // requests.
      asked.push_back(url.substr(url.size() - 1));
      engine::HttpResponse r;
      // `answer` is read at each request, so a test that wants the first request to succeed sets
      // it before makeClock.
      if (answer.empty()) {
        r.error = "connection refused";
      } else {
        r.status = 200;
        r.headers["DATE"] = answer;
      }
      return r;
    });
  }
  void TearDown() override {
    // The responder captures this fixture, so it must be removed before the fixture is destroyed.
    engine::Http::setResponder(nullptr);
    engine::Settings::clear();
    GameFixture::TearDown();
    unsetenv("TZ");
    tzset();
  }
  TimeManager& makeClock() {
    auto& clock = engine::GameObject::create("Clock").addComponent<TimeManager>();
    engine->runFrames(2);
    return clock;
  }
  std::vector<std::string> asked;
  std::string answer;
};

}  // namespace

TEST_F(ServerClock, AsksTheSitesInTurnEveryFiveSeconds) {
  TimeManager& clock = makeClock();
  engine->runUntil([&] { return asked.size() >= 6; }, 30 * 60 * 60);
  EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "c", "d", "e", "a"}));
  // Six requests have five gaps of five seconds between them, so at least 25 seconds must have
  // passed.
  EXPECT_GE(engine::Time::realtimeSinceStartup(), 25.0);
  EXPECT_FALSE(clock.IsGetServerTime(false));
}

TEST_F(ServerClock, BeforeAnAnswerItTipsAndCountsFromStart) {
  TipLog tips;
  TimeManager& clock = makeClock();
  EXPECT_FALSE(clock.IsGetServerTime(false));
  EXPECT_TRUE(tips.tips.empty());
  EXPECT_FALSE(clock.IsGetServerTime(true));
  EXPECT_EQ(tips.tips, std::vector<std::string>{"获取服务器时间失败，请稍后在试"});
  engine->clock().advanceRealTime(3.5);
  // Fractions are dropped: 3.5 seconds read as 3.
  EXPECT_EQ(clock.GetServerTime(), 3);
}

TEST_F(ServerClock, AnAnswerRunsOnInRealTimeAtTimeScaleZero) {
  answer = "Fri, 18 Dec 2026 08:00:00 GMT";
  TimeManager& clock = makeClock();
  ASSERT_TRUE(engine->runUntil([&] { return clock.IsGetServerTime(false); }, 10));
  EXPECT_EQ(clock.GetServerTime(), 1797580800);
  engine::Time::setTimeScale(0);
  engine->clock().advanceRealTime(10.4);
  // Game time stands still at scale 0, yet the count moves on by the whole part of 10.4 seconds.
  EXPECT_EQ(clock.GetServerTime(), 1797580800 + 10);
  EXPECT_EQ(asked.size(), 1u);  // no further fetch follows
}

TEST_F(ServerClock, AnUnreadableDateKeepsTheRotationGoing) {
  answer = "yesterday, more or less";
  TimeManager& clock = makeClock();
  engine->runUntil([&] { return asked.size() >= 2; }, 30 * 60);
  // The reply has status 200, but without a readable date it does not count as an answer and the
  // next site is asked.
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_FALSE(clock.IsGetServerTime(false));
  EXPECT_THROW(TimeManager::GetTotalSeconds(answer), std::invalid_argument);
}
