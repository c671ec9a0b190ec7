#pragma once

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/RenderModule.h"
#include "tests/game/support/GameFixture.h"

// The game drawn for real on an offscreen surface, skipped where no OpenGL 3.3
// context can be made. A test that adds to SetUp returns when IsSkipped().
class DrawingGameFixture : public GameFixture {
 protected:
  engine::EngineOptions engineOptions() const override { return offscreenOptions(); }
  void SetUp() override {
    GameFixture::SetUp();
    renderer = engine->module<engine::RenderModule>();
    if (!renderer || !renderer->drawsPixels())
      GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  }
  // The picture of the frame drawn last.
  engine::Image Frame() {
    engine::Image picture;
    renderer->device().readFrame(picture);
    return picture;
  }

  engine::RenderModule* renderer = nullptr;
};
