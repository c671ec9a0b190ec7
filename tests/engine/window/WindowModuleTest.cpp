/*
 * Checks how WindowModule, RenderModule and Screen work together, with and without a window.
 * Without one the screen keeps the size it was given; with one, each frame copies the window's
 * size into Screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "engine/window/WindowModule.h"

namespace {

using namespace engine;

TEST(WindowModule, HeadlessThereIsNoWindowToPumpAndNothingAsksToQuit) {
  auto engine = createEngine({});
  auto* windows = engine->module<WindowModule>();
  ASSERT_NE(windows, nullptr);
  Screen::setSize(300, 400);
  engine->runFrames(2);
  EXPECT_EQ(windows->window(), nullptr);
  EXPECT_FALSE(windows->wantsQuit());
  EXPECT_EQ(Screen::width(), 300) << "no window keeps the screen's size";
}

TEST(WindowModule, ARendererThatDrawsCannotBeMadeWithoutIt) {
  Engine engine;
  // These options ask for drawing but pass no WindowModule, so the constructor throws. Default
  // options draw nothing and need none.
  EXPECT_THROW(RenderModule(RenderOptions{false, true, 64, 64}), std::invalid_argument);
  EXPECT_NO_THROW(RenderModule(RenderOptions{}));
}

TEST(WindowModule, TheRendererOpensItsWindowThereAndEachFrameStartsFromItsSize) {
  // SDL reads this variable when its video part starts, so it has to be set before the renderer
  // opens the window.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine engine;
  auto& windows = engine.addModule(std::make_unique<WindowModule>());
  auto& renderer = engine.addModule(
      std::make_unique<RenderModule>(RenderOptions{false, true, 96, 128}, &windows));
  if (!renderer.drawsPixels())
    GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  engine.runFrames(1);
  ASSERT_NE(windows.window(), nullptr);
  EXPECT_TRUE(windows.window()->offscreen());
  // A deliberately wrong size: the next frame has to replace 10 x 10 with the window's own.
  Screen::setSize(10, 10);
  engine.runFrames(1);
  EXPECT_EQ(Screen::width(), windows.window()->width());
  EXPECT_EQ(Screen::height(), windows.window()->height());
  EXPECT_FALSE(engine.quitRequested());
}

}  // namespace
