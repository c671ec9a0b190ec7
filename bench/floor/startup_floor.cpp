// The floor the game's start-up is measured against: the least a program can do
// to show a picture the way the game does. It opens the same SDL2 window (or the
// hidden offscreen surface when asked for, or when there is no display), makes
// the same OpenGL 3.3 core context, clears one frame, presents it and quits.
//
//   startup_floor [--offscreen] [--size WxH]
#include <GL/glcorearb.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Options {
  bool offscreen = false;
  int width = 540;
  int height = 960;
};

bool hasEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--offscreen") == 0) {
      options.offscreen = true;
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2)
        return false;
    } else {
      return false;
    }
  }
  return options.width > 0 && options.height > 0;
}

// The window's drawable, cleared to the game's backdrop blue once.
bool drawOneFrame(SDL_Window* window) {
  auto clearColor = reinterpret_cast<PFNGLCLEARCOLORPROC>(SDL_GL_GetProcAddress("glClearColor"));
  auto clear = reinterpret_cast<PFNGLCLEARPROC>(SDL_GL_GetProcAddress("glClear"));
  auto viewport = reinterpret_cast<PFNGLVIEWPORTPROC>(SDL_GL_GetProcAddress("glViewport"));
  auto finish = reinterpret_cast<PFNGLFINISHPROC>(SDL_GL_GetProcAddress("glFinish"));
  if (!clearColor || !clear || !viewport || !finish)
    return false;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  viewport(0, 0, w, h);
  clearColor(0.2f, 0.4f, 0.7f, 1.0f);
  clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  finish();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--offscreen] [--size WxH]\n", argv[0]);
    return 2;
  }
  bool offscreen = options.offscreen || !(hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY"));
  if (offscreen)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "video start failed: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  SDL_Window* window =
      SDL_CreateWindow("startup floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, flags);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  int status = 0;
  if (!context) {
    std::fprintf(stderr, "no window or no OpenGL 3.3 core context: %s\n", SDL_GetError());
    status = 1;
  } else {
    SDL_GL_SetSwapInterval(0);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    if (!drawOneFrame(window)) {
      std::fprintf(stderr, "OpenGL functions missing\n");
      status = 1;
    }
    SDL_GL_DeleteContext(context);
  }
  if (window)
    SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Quit();
  return status;
}
