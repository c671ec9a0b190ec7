#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The kinds of asset a bundle holds. A bundle's index names each asset's kind by
// the text of assetTypeName().
enum class AssetType {
  Template,   // "GameObject": a scene-object template, instantiated like those of the asset folder
  Texture,    // "Texture2D"
  Material,   // "Material"
  AudioClip,  // "AudioClip"
  Text,       // "TextAsset"
  Manifest,   // "AssetBundleManifest": the dependency lists of every bundle
};

std::string_view assetTypeName(AssetType type);
std::optional<AssetType> assetTypeNamed(std::string_view name);

}  // namespace engine
