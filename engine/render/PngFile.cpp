/*
 * Writes and reads pictures through stb, whose code is compiled in here by the two macros before
 * its includes; pixels are tightly packed RGBA, four bytes each, in both directions.
 */
#include "engine/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <stdexcept>

#include "engine/render/Image.h"

namespace engine {

void PngFile::write(const Image& image, const std::filesystem::path& path) {
  if (image.width() <= 0 || image.height() <= 0)
    throw std::runtime_error("no picture to write to " + path.string());
  if (path.has_parent_path())
    std::filesystem::create_directories(path.parent_path());
  if (!stbi_write_png(path.string().c_str(), image.width(), image.height(), 4,
                      image.pixels().data(), image.width() * 4)) {
    throw std::runtime_error("could not write " + path.string());
  }
}

Image PngFile::read(const std::filesystem::path& path) {
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds; channels receives the file's
  // own count.
  unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  if (!data)
    throw std::runtime_error("could not read the picture " + path.string());
  Image image(w, h);
  auto& pixels = image.mutablePixels();
  // Widened before multiplying, so that a large picture's byte count does not overflow int.
  pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return image;
}

}  // namespace engine
