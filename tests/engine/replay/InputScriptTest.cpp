/*
 * Checks replay scripts made of steps: waits, taps, aims, pictures, reports and frames counted
 * from the step before. The first tests only parse text. The ScriptPlayer tests run a script in an
 * engine whose conditions and actions are callbacks that answer from the fixture's fields and
 * record what was asked. Waits and positions are looked at when a frame ends and the input shows
 * in the next one, which explains the frame numbers expected here. A step that fails stops the run
 * and leaves its message in failure().
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/replay/InputReplay.h"
#include "engine/replay/InputReplayModule.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/replay/RefusedScripts.h"

namespace {

using engine::Input;
using engine::InputReplay;
using engine::InputReplayModule;
using Kind = engine::InputReplay::Kind;

TEST(InputScript, ParsesWaitsPicturesReportsAndRelativeFrames) {
  auto replay = InputReplay::parse(
      "WAIT_PANEL LobbyPanel\n"
      "+3 down 100 200\n"
      "WAIT_SCENE Scenes/Map/Demo 12.5   # slow machines\n"
      "SHOT lobby\n"
      "+30 COUNTS back-home\n"
      "TEXT TxtMoney\n"
      "type 剑客 小白\n"
      "QUIT\n"
      "+5 TAP AdventurePanel/BtnEnter\n");
  const auto& s = replay.events();
  ASSERT_EQ(s.size(), 9u);
  EXPECT_EQ(s[0].kind, Kind::Wait);
  EXPECT_EQ(s[0].condition, "PANEL");
  EXPECT_EQ(s[0].argument, "LobbyPanel");
  // No time-out is written on this line, so the default of 30 seconds applies.
  EXPECT_DOUBLE_EQ(s[0].timeoutSeconds, 30.0);
  // A step without a frame number is stored as "+0": relative, with frame 0.
  EXPECT_TRUE(s[0].relative);
  EXPECT_EQ(s[0].frame, 0);
  EXPECT_EQ(s[1].kind, Kind::PointerDown);
  EXPECT_TRUE(s[1].relative);
  EXPECT_EQ(s[1].frame, 3);
  EXPECT_EQ(s[2].condition, "SCENE");
  EXPECT_EQ(s[2].argument, "Scenes/Map/Demo");
  EXPECT_DOUBLE_EQ(s[2].timeoutSeconds, 12.5);
  // The line in the script is kept with the step, so an error during play can still name it.
  EXPECT_EQ(s[2].line, 3);
  EXPECT_EQ(s[3].kind, Kind::Shot);
  EXPECT_EQ(s[3].argument, "lobby");
  EXPECT_EQ(s[4].kind, Kind::Counts);
  EXPECT_EQ(s[4].frame, 30);
  EXPECT_EQ(s[5].kind, Kind::Text);
  EXPECT_EQ(s[5].argument, "TxtMoney");
  EXPECT_EQ(s[6].kind, Kind::Type);
  // type takes the rest of the line with its inner space, unlike SHOT, TEXT and TAP, which accept
  // a single name.
  EXPECT_EQ(s[6].argument, "剑客 小白");
  EXPECT_TRUE(s[6].isInput());
  EXPECT_EQ(s[7].kind, Kind::Quit);
  EXPECT_EQ(s[8].kind, Kind::Tap);
  EXPECT_EQ(s[8].argument, "AdventurePanel/BtnEnter");
  EXPECT_EQ(s[8].frame, 5);
  EXPECT_TRUE(s[8].isInput());
  EXPECT_FALSE(s[8].canvasPosition) << "where it lands is found when it is played";
}

TEST(InputScript, LinesWithAFrameAreSortedOnlyUpToTheNextStepWithout) {
  auto replay = InputReplay::parse(
      "9 down 1 1\n"
      "4 up\n"
      "WAIT_SCENE Main\n"
      "2 move 5 5\n"
      "1 key-down P\n");
  std::vector<int> lines;
  for (const auto& step : replay.events())
    lines.push_back(step.line);
  EXPECT_EQ(lines, (std::vector<int>{2, 1, 3, 5, 4}));
}

TEST(InputScript, BadStepsNameTheirLine) {
  // A leading blank line moves the expected number to 2. TAP takes an object's name, so two
  // coordinates are refused, and a time-out of 0 is refused because such a wait could not last.
  const RefusedScript cases[] = {
      {"WAIT_PANEL\n", "line 1: a wait is WAIT_CONDITION WHAT [SECONDS]"},
      {"WAIT_ Lobby\n", "line 1: a wait is"},
      {"WAIT_PANEL A 5 6\n", "line 1: a wait is"},
      {"\nWAIT_PANEL A soon\n", "line 2: \"soon\" is not a number"},
      {"WAIT_PANEL A 0\n", "line 1: the time-out must be more than 0 seconds"},
      {"SHOT\n", "line 1: SHOT needs one name"},
      {"TEXT a b\n", "line 1: TEXT needs one name"},
      {"TAP\n", "line 1: TAP needs one name"},
      {"\n+2 TAP 540 560\n", "line 2: TAP needs one name"},
      {"QUIT now\n", "line 1: QUIT takes nothing"},
      {"5 type\n", "line 1: type needs the text"},
      {"AIM 1 2 3\n", "line 1: AIM needs X Y RADIUS OBJECT"},
      {"AIM 1 2 far Gate\n", "line 1: \"far\" is not a number"},
      {"+x down\n", "line 1: \"+x\" is not a frame number"},
      {"+ down\n", "line 1: \"+\" is not a frame number"},
      {"+5\n", "line 1: missing event after the frame number"},
      {"click 4 4\n", "line 1: \"click\" is not a frame number nor a step"},
  };
  ExpectRefused(cases);
}

// A headless engine playing a script whose only condition is a flag the test sets.
class ScriptPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::reset();
    engine::Screen::setSize(540, 960);
    // A known rate lets tests convert seconds to frames: 0.5 s is 15 frames.
    engine.clock().setTargetFrameRate(30);
  }
  void TearDown() override { Input::reset(); }

  // Adds a module that plays the script and returns a reference to the one the engine owns. The
  // callbacks capture the fixture, so a test steers a running script by changing fields between
  // frames. Creating the module can already throw, when a wait names an unknown condition.
  InputReplayModule& play(const std::string& script) {
    engine::ReplayConditions conditions;
    conditions.add("FLAG", [this](const std::string& name) { return name == "on" && flag; });
    InputReplayModule::Actions actions;
    actions.screenshot = [this](const std::string& name) {
      // The frame number is added to the name so that a test can check when a picture was taken,
      // as in "after@8".
      shots.push_back(name + "@" + std::to_string(engine.clock().frameCount()));
      return true;
    };
    actions.reportCounts = [this](const std::string& label) { reports.push_back(label); };
    // An object that is not shown gives an empty result here but an exception in tapPoint: an aim
    // can go on without its mark, while a tap has nowhere to land.
    actions.screenOffset = [this](const std::string& name) -> std::optional<engine::Vec2> {
      if (name != "Gate" || !gateShown)
        return std::nullopt;
      return gateOffset;
    };
    actions.tapPoint = [this](const std::string& name) {
      if (name != "Gate" || !gateShown)
        throw std::runtime_error("no UI object of that name is shown");
      return tapAt;
    };
    return engine.addModule(std::make_unique<InputReplayModule>(InputReplay::parse(script),
                                                                std::move(conditions), actions));
  }

  engine::Engine engine;
  bool flag = false;
  bool gateShown = true;
  // Measured in parts of the screen, with right and up positive.
  engine::Vec2 gateOffset;
  engine::Vec2 tapAt{120, 340};  // screen pixels
  std::vector<std::string> shots;
  std::vector<std::string> reports;
};

TEST_F(ScriptPlayer, StepsAfterAWaitCountTheirFramesFromTheFrameItHeld) {
  auto& replay = play(
      "WAIT_FLAG on\n"
      "+1 key-down P\n"
      "type 剑客\n"
      "+2 SHOT after\n"
      "COUNTS here\n"
      "QUIT\n");
  engine.runFrames(4);
  EXPECT_TRUE(shots.empty());
  flag = true;
  engine.runFrames(1);  // frame 5 ends with the flag up
  EXPECT_FALSE(Input::getKeyDown(engine::Key::P));
  // The wait held at frame 5, so +1 means frame 6. The typed text has no frame of its own and
  // arrives together with the key.
  engine.runFrames(1);
  EXPECT_TRUE(Input::getKeyDown(engine::Key::P)) << "seen in frame 6";
  EXPECT_EQ(Input::inputString(), "剑客") << "as soon as it can: with the key";
  EXPECT_FALSE(replay.wantsQuit());
  // +2 from frame 6 is frame 8. COUNTS and QUIT carry no frame, so they run in that same frame,
  // right after the picture.
  engine.runFrames(2);
  EXPECT_EQ(shots, (std::vector<std::string>{"after@8"}));
  EXPECT_EQ(reports, (std::vector<std::string>{"here"}));
  EXPECT_TRUE(replay.wantsQuit());
  EXPECT_TRUE(replay.finished());
  EXPECT_FALSE(replay.failure());
}

TEST_F(ScriptPlayer, AnAimDragsFromWhereItPressedTowardTheMarkUntilTheNextUp) {
  // The press is at canvas (100, 200) and the drag reaches at most 60 units. The up comes 4 frames
  // after the press in frame 1, so in frame 5.
  play("AIM 100 200 60 Gate\n+4 up\n");
  gateOffset = {0.1f, -2.0f};  // a little right, far below
  engine.runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  engine.runFrames(1);
  // A third of the screen away drags all the way: 0.1 drags 0.3 of the radius.
  EXPECT_NEAR(Input::mousePosition().x, (100 + 0.3f * 60) / 2, 0.01f);
  // An offset of -2 is far past the third that gives a full drag, so it is capped at the radius:
  // (200 - 60) / 2 = 70 pixels.
  EXPECT_NEAR(Input::mousePosition().y, (200 - 60) / 2.0f, 0.01f);
  gateShown = false;
  engine.runFrames(2);  // looked at the end of frame 3, seen in frame 4
  EXPECT_NEAR(Input::mousePosition().x, 50, 0.01f) << "nothing to aim at: back to the press";
  EXPECT_TRUE(Input::getMouseButton(0));
  engine.runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0)) << "frame 5";
  gateShown = true;
  // With the gate shown again, an aim still running would move the pointer to (100 + 18) / 2 = 59.
  // Staying at 50 proves that it is over.
  engine.runFrames(2);
  EXPECT_NEAR(Input::mousePosition().x, 50, 0.01f) << "the up ended the aim";
}

TEST_F(ScriptPlayer, ATapPressesWhereItsObjectShowsAndReleasesTwoFramesLater) {
  auto& replay = play("+2 TAP Gate\n+3 key-down P\n");
  // Set before the first frame because the tap looks up its point at the end of frame 1, one frame
  // ahead of the press.
  tapAt = {200, 410};
  engine.runFrames(1);
  EXPECT_FALSE(Input::getMouseButton(0));
  tapAt = {0, 0};  // it moves once the press is on its way: the press stays
  engine.runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0)) << "frame 2";
  // The point is already in screen pixels, so it is not halved as canvas units are.
  EXPECT_EQ(Input::mousePosition(), (engine::Vec2{200, 410}));
  engine.runFrames(1);
  EXPECT_TRUE(Input::getMouseButton(0)) << "held in frame 3";
  EXPECT_FALSE(replay.finished());
  engine.runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0)) << "frame 4";
  EXPECT_EQ(Input::mousePosition(), (engine::Vec2{200, 410})) << "released where it pressed";
  engine.runFrames(2);
  EXPECT_FALSE(Input::getKeyDown(engine::Key::P));
  engine.runFrames(1);
  EXPECT_TRUE(Input::getKeyDown(engine::Key::P)) << "+3 from the release: frame 7";
  EXPECT_FALSE(replay.failure());
}

TEST_F(ScriptPlayer, ATapOnAnObjectNotShownFailsNamingItsLineAndPressesNothing) {
  gateShown = false;
  auto& replay = play("WAIT_FLAG on\n+1 TAP Gate\n+1 key-down P\n");
  flag = true;
  // 100 is only an upper bound, as the failed step ends the loop earlier.
  engine.runLoop(100);
  ASSERT_TRUE(replay.failure());
  // The text of the exception thrown by tapPoint is joined to the line and the step. It ends up in
  // failure() and does not escape from the loop.
  EXPECT_EQ(*replay.failure(), "input replay line 2: TAP Gate: no UI object of that name is shown");
  EXPECT_EQ(shots.size(), 1u) << "a picture of what showed instead";
  EXPECT_FALSE(Input::getMouseButton(0));
  EXPECT_FALSE(Input::getKey(engine::Key::P)) << "nothing after the failed step is played";
}

TEST_F(ScriptPlayer, TheMainLoopEndsAtQuit) {
  play("+20 QUIT\n");
  engine.runLoop(1000);
  // With no step before it, +20 counts from the start of the run.
  EXPECT_EQ(engine.clock().frameCount(), 20);
}

TEST_F(ScriptPlayer, AWaitThatTimesOutFailsTheRunNamingItsLineAndTakesAPicture) {
  auto& replay = play(
      "# the lobby never opens\n"
      "WAIT_FLAG on 0.5\n"
      "+1 down 10 10\n");
  engine.runLoop(1000);
  // 0.5 s of 30 frames a second.
  EXPECT_NEAR(static_cast<double>(engine.clock().frameCount()), 16, 1);
  ASSERT_TRUE(replay.failure());
  EXPECT_EQ(*replay.failure(), "input replay line 2: WAIT_FLAG on: did not hold within 0.5 s");
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].rfind("replay-failed@", 0), 0u);
  EXPECT_FALSE(Input::getMouseButton(0)) << "nothing after the failed step is played";
}

TEST_F(ScriptPlayer, AWaitForAConditionNobodyGaveIsRefusedBeforeTheRun) {
  try {
    play("+1 up\nWAIT_PANEL LobbyPanel\n");
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "input replay line 2: no condition PANEL to wait for (FLAG)");
  }
}

TEST_F(ScriptPlayer, AStepWithoutItsActionFails) {
  // Built without conditions or actions, so the TEXT step has nothing to call and must become a
  // failure when its frame comes.
  engine.addModule(std::make_unique<InputReplayModule>(InputReplay::parse("+2 TEXT Title\n")));
  engine.runLoop(100);
  auto* replay = engine.module<InputReplayModule>();
  ASSERT_TRUE(replay->failure());
  EXPECT_NE(replay->failure()->find("line 1: TEXT Title: no text object"), std::string::npos);
  EXPECT_EQ(engine.clock().frameCount(), 2);
}

}  // namespace
