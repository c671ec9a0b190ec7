#include "engine/window/RasteriserThreads.h"

#include <cstdlib>

namespace engine {

void limitRasteriserThreads() {
  // The software rasteriser starts one thread per core. A frame held at 30 per
  // second is drawn in time by four; each thread more costs processor time to
  // start with the context, to wake for every frame and to stop at the end. A
  // player's or tester's own count wins (no overwrite), and other drivers do
  // not read the variable.
  setenv("LP_NUM_THREADS", "4", 0);
}

}  // namespace engine
