/*
 * The asset and data folders are worked out anew on each call: an override wins, then the places
 * on this machine are tried in order. Overrides and overlays are shared statics without a lock, so
 * they must not change while another thread reads them. Overlays are only listed here; assets()
 * does not consult them.
 */
#include "engine/core/Paths.h"

#include <unistd.h>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path& assetOverride() {
  static std::filesystem::path p;
  return p;
}

std::filesystem::path& dataOverride() {
  static std::filesystem::path p;
  return p;
}

std::vector<std::filesystem::path>& overlays() {
  static std::vector<std::filesystem::path> list;
  return list;
}

// Follows the Linux link to the running binary. On failure the path is empty, and assets() then
// looks for `assets` relative to the working directory.
std::filesystem::path executableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path{} : exe.parent_path();
}

}  // namespace

std::filesystem::path Paths::assets() {
  if (!assetOverride().empty())
    return assetOverride();
  auto beside = executableDir() / "assets";
  std::error_code ec;
  if (std::filesystem::is_directory(beside, ec))
    return beside;
  return FS_SOURCE_ASSET_DIR;
}

// An override is used as given, with no `flying-sword` folder added. An environment variable set
// to nothing counts as unset. The path is returned even if the folder could not be created.
std::filesystem::path Paths::persistentData() {
  std::filesystem::path dir = dataOverride();
  if (dir.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg) {
      dir = std::filesystem::path(xdg) / "flying-sword";
    } else if (home && *home) {
      dir = std::filesystem::path(home) / ".local" / "share" / "flying-sword";
    } else {
      dir = std::filesystem::temp_directory_path() / "flying-sword";
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

std::filesystem::path Paths::streamingAssets() {
  return assets() / "StreamingAssets";
}

// This is the live list: adding or clearing overlays invalidates iterators into it.
const std::vector<std::filesystem::path>& Paths::assetOverlays() {
  return overlays();
}
void Paths::addAssetOverlay(const std::filesystem::path& dir) {
  overlays().push_back(dir);
}
void Paths::clearAssetOverlays() {
  overlays().clear();
}

void Paths::setAssets(const std::filesystem::path& dir) {
  assetOverride() = dir;
}
void Paths::setPersistentData(const std::filesystem::path& dir) {
  dataOverride() = dir;
}

}  // namespace engine
