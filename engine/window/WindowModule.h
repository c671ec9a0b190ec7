#pragma once

#include <memory>

#include "engine/core/Module.h"
#include "engine/window/Window.h"

namespace engine {

// The game's window as a backend of the engine: it holds the window that the
// renderer opens for its device and, first in every frame, turns the window's
// events into input and keeps the screen size that of the window. Without a
// window (headless, or before the first drawn frame) it does nothing.
class WindowModule : public Module {
 public:
  const char* name() const override { return "window"; }
  void beginFrame() override;
  bool wantsQuit() const override;

  // Opens the window, closing any earlier one; throws as Window does.
  Window& open(const WindowOptions& options);
  void close() { window_.reset(); }
  Window* window() const { return window_.get(); }

 private:
  std::unique_ptr<Window> window_;
};

}  // namespace engine
