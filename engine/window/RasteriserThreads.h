#pragma once

namespace engine {

// Asks the software rasteriser for few threads, unless the environment names its
// own count: call it before the GL driver is loaded, on the main thread, while
// nothing else reads the environment.
void limitRasteriserThreads();

}  // namespace engine
