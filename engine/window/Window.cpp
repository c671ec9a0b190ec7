/*
 * Owns the SDL window and its GL context, and translates SDL events into calls on Input. The
 * constructor picks onscreen or offscreen video, starts SDL, then makes the window and the context
 * in that order; the destructor undoes this in reverse. width_ and height_ hold the drawable size
 * in pixels, which can differ from the window's size on high-density displays, and pollEvents()
 * uses both to convert pointer positions.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/window/DriverAllocations.h"
#include "engine/window/KeyMap.h"
#include "engine/window/RasteriserThreads.h"

namespace engine {

namespace {

SDL_Window* sdl(void* w) {
  return static_cast<SDL_Window*>(w);
}

bool hasEnv(const char* name) {
  const char* v = std::getenv(name);
  // A variable set to an empty string counts as unset.
  return v && *v;
}

}  // namespace

bool Window::displayAvailable() {
  return hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY");
}

void* Window::glFunction(const char* name) {
  return SDL_GL_GetProcAddress(name);
}

Window::Window(const WindowOptions& options) {
  offscreen_ = options.offscreen;
  if (!offscreen_ && !displayAvailable()) {
    Log::info("no display found (DISPLAY and WAYLAND_DISPLAY unset): rendering offscreen");
    offscreen_ = true;
  }
  // SDL reads this hint when video starts, so it has to come before SDL_InitSubSystem().
  if (offscreen_)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  limitRasteriserThreads();
  DriverAllocations ignored;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("video start failed: ") + SDL_GetError());
  // The context attributes must be set before the window is created, as SDL uses them to choose
  // its pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    // The message is copied first, since the cleanup calls may replace SDL's error text.
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("no window: " + error);
  }
  context_ = SDL_GL_CreateContext(sdl(window_));
  if (!context_) {
    std::string error = SDL_GetError();
    // The destructor doesn't run when a constructor throws, so what was made so far is released by
    // hand.
    SDL_DestroyWindow(sdl(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("no OpenGL 3.3 core context: " + error);
  }
  // The engine's frame limiter holds the frame rate; vsync would fight it.
  SDL_GL_SetSwapInterval(0);
  updateSize();
  // If SDL reported no usable drawable size, the requested size stands in.
  if (width_ <= 0 || height_ <= 0) {
    width_ = options.width;
    height_ = options.height;
  }
}

Window::~Window() {
  DriverAllocations ignored;
  if (context_)
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_)
    SDL_DestroyWindow(sdl(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::updateSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(sdl(window_), &w, &h);
  // An empty size, as a minimised window may report, is ignored, so the last good one stays.
  if (w > 0 && h > 0) {
    width_ = w;
    height_ = h;
  }
}

void Window::pollEvents() {
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(sdl(window_), &windowW, &windowH);
  // Pointer positions arrive in window units from the top-left; the game reads
  // drawable pixels from the lower-left.
  auto toPixels = [&](int x, int y) {
    // The max keeps a zero window size from dividing by zero.
    float sx = static_cast<float>(width_) / std::max(1, windowW);
    float sy = static_cast<float>(height_) / std::max(1, windowH);
    // Flips Y and scales to pixels. With a window 400 units high and 800 pixels drawable, y = 399
    // at the bottom gives 0, and y = 0 at the top gives 399 * 2 = 798.
    return Vec2{x * sx, (windowH - 1 - y) * sy};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
          closeRequested_ = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          updateSize();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Holding a key makes the system send repeated key-downs; these are dropped so a hold
        // counts as one press.
        if (e.key.repeat)
          break;
        if (auto key = KeyMap::fromSdl(e.key.keysym.sym)) {
          if (e.type == SDL_KEYDOWN)
            Input::pressKey(*key);
          else
            Input::releaseKey(*key);
        }
        break;
      case SDL_TEXTINPUT:
        Input::typeText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        Input::movePointer(toPixels(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Left is 0 and right is 1; the middle and any extra buttons all share 2.
        int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                     : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                           : 2;
        // Moves the pointer first, so the button event is queued with the pointer where the click
        // happened.
        Input::movePointer(toPixels(e.button.x, e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN)
          Input::pressButton(button);
        else
          Input::releaseButton(button);
        break;
      }
      default:
        break;
    }
  }
}

void Window::swapBuffers() {
  SDL_GL_SwapWindow(sdl(window_));
}

}  // namespace engine
