#pragma once

#include <filesystem>

namespace engine {

class Image;

// PNG pictures on disk.
class PngFile {
 public:
  // Throws std::runtime_error naming the file when it cannot be written.
  static void write(const Image& image, const std::filesystem::path& path);
  // Throws std::runtime_error when the file is missing or not a picture.
  static Image read(const std::filesystem::path& path);
};

}  // namespace engine
