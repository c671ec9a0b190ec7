#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/core/Paths.h"

namespace engine {

namespace {

std::string& pending() {
  static std::string name;
  return name;
}

[[noreturn]] void refuse(const std::string& fileName, const std::string& why) {
  throw std::invalid_argument("screenshot name \"" + fileName + "\" " + why);
}

bool isWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
         folder.end();
}

}  // namespace

void ScreenCapture::captureScreenshot(const std::string& fileName) {
  pending() = fileName;
}

std::filesystem::path ScreenCapture::checkName(const std::string& fileName) {
  if (fileName.empty())
    throw std::invalid_argument("a screenshot needs a file name");
  std::filesystem::path name(fileName);
  if (name.has_root_path())
    refuse(fileName, "is absolute: pictures go to the data folder, name one inside it");
  std::filesystem::path inside = name.lexically_normal();
  if (*inside.begin() == "..")
    refuse(fileName, "leaves the data folder");
  if (!inside.has_filename() || inside.filename() == ".")
    refuse(fileName, "names a folder, not a file");
  return inside;
}

std::filesystem::path ScreenCapture::resolve(const std::string& fileName) {
  const std::filesystem::path inside = checkName(fileName);
  const std::filesystem::path root = std::filesystem::canonical(Paths::persistentData());
  // One part at a time, so that a link anywhere on the way is seen: `at` is always
  // a real place inside the data folder, or one that does not exist yet.
  std::filesystem::path at = root;
  for (const std::filesystem::path& part : inside) {
    std::filesystem::path next = at / part;
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(next, ec))) {
      next = std::filesystem::canonical(next, ec);
      if (ec || !isWithin(next, root))
        refuse(fileName, "leads out of the data folder (or nowhere) through a symbolic link");
    }
    at = next;
  }
  return at;
}

std::filesystem::path ScreenCapture::prepare(const std::string& fileName) {
  std::filesystem::path path = resolve(fileName);
  // Every folder that exists on the way is a real one inside, so what is created
  // here is inside too.
  std::filesystem::create_directories(path.parent_path());
  return path;
}

std::string ScreenCapture::takeRequest() {
  std::string name;
  name.swap(pending());
  return name;
}

}  // namespace engine
