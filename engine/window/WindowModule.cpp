/*
 * Forwards frame polling and quit requests to one owned, optional window.
 */
#include "engine/window/WindowModule.h"

#include "engine/core/Screen.h"

namespace engine {

void WindowModule::beginFrame() {
  if (!window_)
    return;
  window_->pollEvents();
  Screen::setSize(window_->width(), window_->height());
}

bool WindowModule::wantsQuit() const {
  return window_ && window_->closeRequested();
}

Window& WindowModule::open(const WindowOptions& options) {
  // Destroys the old window before constructing its successor; if that throws, window_ stays null.
  window_.reset();
  window_ = std::make_unique<Window>(options);
  return *window_;
}

}  // namespace engine
