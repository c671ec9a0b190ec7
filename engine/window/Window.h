#pragma once

#include <string>

namespace engine {

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool offscreen = false;  // no visible window; also chosen when there is no display
  std::string title = "Flying Sword";
};

// The game's window with its OpenGL 3.3 core context, or a hidden offscreen
// surface. It turns the window's events into engine::Input events.
class Window {
 public:
  // Throws std::runtime_error when no window or no GL 3.3 context can be made.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Reads the pending events: keys, pointer, resizes, close.
  void pollEvents();
  bool closeRequested() const { return closeRequested_; }
  int width() const { return width_; }  // drawable pixels
  int height() const { return height_; }
  bool offscreen() const { return offscreen_; }
  void swapBuffers();
  // The address of a GL function of the current context, or null.
  static void* glFunction(const char* name);
  static bool displayAvailable();

 private:
  void updateSize();
  void* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  bool closeRequested_ = false;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
