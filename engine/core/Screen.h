#pragma once

namespace engine {

// The size of the window (or offscreen image) in pixels; the window backend keeps it.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void setSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
};

}  // namespace engine
