/*
 * Converts between asset kinds and their index names by searching one table in both directions, so
 * the two cannot disagree.
 */
#include "engine/bundle/AssetType.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// The count must match the rows: a spare row would be zero-filled and pair the empty name with
// Template.
constexpr std::array<std::pair<AssetType, std::string_view>, 6> kNames{{
    {AssetType::Template, "GameObject"},
    {AssetType::Texture, "Texture2D"},
    {AssetType::Material, "Material"},
    {AssetType::AudioClip, "AudioClip"},
    {AssetType::Text, "TextAsset"},
    {AssetType::Manifest, "AssetBundleManifest"},
}};

}  // namespace

std::string_view assetTypeName(AssetType type) {
  for (const auto& [t, name] : kNames) {
    if (t == type)
      return name;
  }
  return "?";
}

std::optional<AssetType> assetTypeNamed(std::string_view name) {
  for (const auto& [t, n] : kNames) {
    if (n == name)
      return t;
  }
  return std::nullopt;
}

}  // namespace engine
