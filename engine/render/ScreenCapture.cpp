#include "engine/render/ScreenCapture.h"

#include <stdexcept>

#include "engine/core/Paths.h"

namespace engine {

namespace {

std::string& pending() {
  static std::string name;
  return name;
}

}  // namespace

void ScreenCapture::captureScreenshot(const std::string& fileName) {
  pending() = fileName;
}

std::filesystem::path ScreenCapture::resolve(const std::string& fileName) {
  std::filesystem::path p(fileName);
  if (p.is_absolute())
    return p;
  // A relative name is a file in the data folder; ".." must not climb out of it.
  std::filesystem::path inside = p.lexically_normal();
  if (inside.empty() || *inside.begin() == "..")
    throw std::invalid_argument("screenshot name \"" + fileName + "\" leaves the data folder");
  return Paths::persistentData() / inside;
}

std::string ScreenCapture::takeRequest() {
  std::string name;
  name.swap(pending());
  return name;
}

}  // namespace engine
