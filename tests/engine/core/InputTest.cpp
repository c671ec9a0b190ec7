/*
 * Drives Input's static key state through frames: pressKey and releaseKey note changes, and
 * beginFrame makes them visible. getKeyDown can be asked repeatedly within a frame, while
 * takeKeyDown answers true once per press.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"

// Key presses as the game reads them: held, went down, went up, and a press that
// one receiver takes so that no other acts on it too.

namespace {

using engine::Input;
using engine::Key;

class KeyInput : public ::testing::Test {
 protected:
  void SetUp() override { Input::reset(); }
  void TearDown() override { Input::reset(); }
};

}  // namespace

TEST_F(KeyInput, APressIsTakenOnceInTheFrameItWentDownAndNeverLater) {
  Input::pressKey(Key::Escape);
  EXPECT_FALSE(Input::takeKeyDown(Key::Escape)) << "seen only from the next frame";
  Input::beginFrame();
  EXPECT_TRUE(Input::getKeyDown(Key::Escape));
  EXPECT_TRUE(Input::takeKeyDown(Key::Escape));
  EXPECT_FALSE(Input::takeKeyDown(Key::Escape)) << "the second receiver finds it taken";
  EXPECT_TRUE(Input::getKeyDown(Key::Escape)) << "taking it does not hide that it went down";
  EXPECT_FALSE(Input::takeKeyDown(Key::Space)) << "each key is taken on its own";

  Input::beginFrame();
  EXPECT_TRUE(Input::getKey(Key::Escape));
  EXPECT_FALSE(Input::takeKeyDown(Key::Escape)) << "held is not a new press";

  // Release and press both fall between two beginFrame calls, yet this counts as a new press,
  // which the earlier take does not block.
  Input::releaseKey(Key::Escape);
  Input::pressKey(Key::Escape);
  Input::beginFrame();
  EXPECT_TRUE(Input::getKeyDown(Key::Escape)) << "released and pressed again";
  EXPECT_TRUE(Input::takeKeyDown(Key::Escape));
}

TEST_F(KeyInput, ResetForgetsATakenPress) {
  Input::pressKey(Key::Space);
  Input::beginFrame();
  // ASSERT_ stops the test if the take fails, since the reset would then have no taken press to
  // forget.
  ASSERT_TRUE(Input::takeKeyDown(Key::Space));
  Input::reset();
  Input::pressKey(Key::Space);
  Input::beginFrame();
  EXPECT_TRUE(Input::takeKeyDown(Key::Space));
}
