/*
 * Starts SDL video on the calling thread, then loads the GL library on a worker that wait() joins.
 */
#include "engine/window/GlLibraryPreload.h"

#include <SDL2/SDL.h>

#include "engine/window/DriverAllocations.h"
#include "engine/window/RasteriserThreads.h"

namespace engine {

GlLibraryPreload::GlLibraryPreload(bool offscreen) {
  limitRasteriserThreads();
  if (offscreen)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  DriverAllocations ignored;
  videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!videoStarted_)
    return;
  worker_ = std::thread([this] {
    // Leak checking is switched off per thread, so the worker needs its own guard.
    DriverAllocations driverWork;
    loaded_ = SDL_GL_LoadLibrary(nullptr) == 0;
  });
}

GlLibraryPreload::~GlLibraryPreload() {
  wait();
  DriverAllocations ignored;
  // Reading loaded_ needs no lock, since wait() has joined its writer.
  if (loaded_)
    SDL_GL_UnloadLibrary();
  if (videoStarted_)
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GlLibraryPreload::wait() {
  if (worker_.joinable())
    worker_.join();
  heap_.release();
}

}  // namespace engine
