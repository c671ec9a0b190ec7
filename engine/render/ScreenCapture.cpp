#include "engine/render/ScreenCapture.h"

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
  return Paths::persistentData() / p;
}

std::string ScreenCapture::takeRequest() {
  std::string name;
  name.swap(pending());
  return name;
}

}  // namespace engine
