/*
 * Checks the text form of input replays and their playback. parse() turns lines into events
 * ordered by frame, InputReplayModule applies them to Input while the engine runs, and load()
 * refuses paths that are not files. Input and Screen are process-wide, so the playback test sets
 * both before it adds the module and resets Input when done.
 */
#include "engine/replay/InputReplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/replay/InputReplayModule.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/replay/RefusedScripts.h"

namespace {

using engine::Input;
using engine::InputReplay;
using engine::Key;

TEST(InputReplay, ParsesEventsCommentsAndBlankLinesInFrameOrder) {
  auto replay = InputReplay::parse(
      "# tap the centre, then quit\n"
      "\n"
      "12 down 540 960   # press\n"
      "3 key-down q\n"
      "12 up\n"
      "20 key-up Space\n");
  const auto& e = replay.events();
  // Asserted rather than expected, because the checks below index into the list.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].frame, 3);
  EXPECT_EQ(e[0].kind, InputReplay::Kind::KeyDown);
  EXPECT_EQ(e[0].key, Key::Q);
  EXPECT_EQ(e[1].kind, InputReplay::Kind::PointerDown);
  ASSERT_TRUE(e[1].canvasPosition.has_value());
  EXPECT_FLOAT_EQ(e[1].canvasPosition->x, 540);
  EXPECT_EQ(e[2].kind, InputReplay::Kind::PointerUp);  // same frame keeps file order
  EXPECT_FALSE(e[2].canvasPosition.has_value());
  EXPECT_EQ(e[3].key, Key::Space);
}

TEST(InputReplay, BadLinesNameTheirLineNumber) {
  const RefusedScript cases[] = {
      {"1 down 1 1\nx down\n", "line 2: \"x\" is not a frame number"},
      {"-4 up\n", "line 1"},
      {"5\n", "line 1: missing event"},
      {"5 move\n", "line 1: move needs X and Y"},
      {"5 down 10\n", "line 1: down needs X and Y or nothing"},
      {"5 down 10 y\n", "line 1: \"y\" is not a number"},
      {"#\n\n5 key-down\n", "line 3: key-down needs one key name"},
      {"5 key-up Tab\n", "line 1: unknown key \"Tab\""},
      {"5 tap 1 2\n", "line 1: unknown event \"tap\""},
      {"5 move nan 2\n", "line 1: \"nan\" is not a number"},
  };
  ExpectRefused(cases);
}

TEST(InputReplay, EachEventIsSeenInTheFrameItNamesWithCanvasUnitsAsPixels) {
  engine::Engine engine;
  Input::reset();
  engine::Screen::setSize(540, 960);
  engine.addModule(
      std::make_unique<engine::InputReplayModule>(InputReplay::parse("1 key-down P\n"
                                                                     "3 down 1080 480\n"
                                                                     "4 up\n")));
  // Frames are run one at a time because a key counts as just pressed only in the frame of its
  // press.
  engine.runFrames(1);
  EXPECT_TRUE(Input::getKeyDown(Key::P));
  engine.runFrames(1);
  EXPECT_FALSE(Input::getKeyDown(Key::P));
  EXPECT_FALSE(Input::getMouseButton(0));
  engine.runFrames(1);
  EXPECT_EQ(engine.clock().frameCount(), 3);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  // The canvas is 1080 units wide and the screen 540 pixels, so positions are halved: 1080 becomes
  // 540 and 480 becomes 240.
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 540);  // right edge of the canvas
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 240);  // a quarter up from the bottom
  engine.runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  Input::reset();
}

TEST(InputReplay, MissingFileOrAFolderIsAClearError) {
  EXPECT_THROW(InputReplay::load("no/such/replay.txt"), std::runtime_error);
  try {
    // Opening a folder as a stream can succeed on some platforms, so load() needs a check of its
    // own.
    InputReplay::load(std::filesystem::temp_directory_path());
    ADD_FAILURE() << "a folder was taken for a replay";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("is not a file"), std::string::npos) << e.what();
  }
}

}  // namespace
