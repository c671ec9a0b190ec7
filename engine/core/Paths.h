#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// Where the game's files live on this machine.
class Paths {
 public:
  // The read-only resources: Scenes/, Prefabs/, GenerateDatas/json/, ...
  static std::filesystem::path assets();
  // The player's own folder (saves, settings, log, screenshots), created on demand:
  // $XDG_DATA_HOME/flying-sword, or ~/.local/share/flying-sword.
  static std::filesystem::path persistentData();
  // Bundles shipped beside the resources.
  static std::filesystem::path streamingAssets();

  // Folders searched for resources before assets(): tests add templates of their own.
  static const std::vector<std::filesystem::path>& assetOverlays();
  static void addAssetOverlay(const std::filesystem::path& dir);
  static void clearAssetOverlays();

  // Tests and the command line point these elsewhere.
  static void setAssets(const std::filesystem::path& dir);
  static void setPersistentData(const std::filesystem::path& dir);
};

}  // namespace engine
