#include "engine/render/DeferredGraphicsDevice.h"

namespace engine {

GraphicsDevice& DeferredGraphicsDevice::made() {
  if (!device_) {
    device_ = make_();
    // Frees whatever the maker captured, once the device exists.
    make_ = nullptr;
  }
  return *device_;
}

}  // namespace engine
