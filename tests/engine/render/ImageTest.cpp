#include <gtest/gtest.h>

#include "engine/render/Image.h"

using namespace engine;

// Every pixel takes the fill, whatever the size (the fill copies ever longer runs).
TEST(Image, ResizeFillsEveryPixelOfAnySize) {
  Image image;
  for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {17, 1}, {64, 64}, {0, 4}}) {
    image.resize(w, h, Color{1, 0.5f, 0, 0.25f});
    ASSERT_EQ(image.pixels().size(), static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < image.pixels().size(); i += 4) {
      ASSERT_EQ(image.pixels()[i], 255) << w << "x" << h << " at " << i;
      ASSERT_EQ(image.pixels()[i + 1], 128);
      ASSERT_EQ(image.pixels()[i + 2], 0);
      ASSERT_EQ(image.pixels()[i + 3], 64);
    }
  }
}
