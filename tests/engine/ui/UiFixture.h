/*
 * Gives UI tests a running engine, short builders for canvases and rectangles, and pointer
 * gestures that advance whole frames. Screen, Input, Resources and SpriteLibrary are used through
 * static calls, so their state outlives a single test; the fixture resets it on both sides of each
 * one.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiModule.h"

namespace uitest {

// A headless engine with the UI module and a 1080x1920 screen (scale 1).
class UiFixture : public ::testing::Test {
 protected:
  // The engine member is already built when this body runs. The static state is put in order
  // before the UI module is added.
  UiFixture() {
    engine::Screen::setSize(1080, 1920);
    engine::Input::reset();
    engine::Resources::clearCache();
    engine::ui::SpriteLibrary::clear();
    engine.addModule(std::make_unique<engine::ui::UiModule>());
  }
  // This body runs before the engine member is destroyed, so the engine still exists while the
  // caches are emptied. The screen goes back to 540 x 960 for tests that do not use this fixture.
  ~UiFixture() override {
    engine::Input::reset();
    engine::Screen::setSize(540, 960);
    engine::Resources::clearCache();
    engine::ui::SpriteLibrary::clear();
  }

  engine::GameObject& makeCanvas(const std::string& name = "Canvas", int order = 0) {
    engine::GameObject& object = engine::GameObject::create(name);
    object.addComponent<engine::ui::Canvas>().setSortingOrder(order);
    return object;
  }
  // A child rectangle at a position from its parent's centre, of a size.
  engine::GameObject& makeRect(engine::GameObject& parent, const std::string& name,
                               engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = engine::GameObject::create(name, &parent.transform());
    auto& rect = engine::ui::RectTransform::of(object);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return object;
  }
  engine::GameObject& makeLayer(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = engine::GameObject::create(name, &parent.transform());
    engine::ui::RectTransform::of(object).stretchToParent();
    return object;
  }

  // One frame with the pointer at a screen point, pressed or released on it.
  void pointerAt(engine::Vec2 p) {
    engine::Input::movePointer(p);
    engine.runFrames(1);
  }
  void press(engine::Vec2 p) {
    engine::Input::movePointer(p);
    engine::Input::pressButton(0);
    engine.runFrames(1);
  }
  void release(engine::Vec2 p) {
    engine::Input::movePointer(p);
    engine::Input::releaseButton(0);
    engine.runFrames(1);
  }
  // Takes two frames, because press and release each run one; the UI sees the button down in the
  // first and up in the second.
  void tap(engine::Vec2 p) {
    press(p);
    release(p);
  }

  engine::Engine engine;
};

}  // namespace uitest
