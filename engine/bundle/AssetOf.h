#pragma once

#include "engine/bundle/Asset.h"

namespace engine {

// An asset of one fixed kind, so that typed loads (loadAsset<TextureAsset>) can name it.
template <AssetType Kind>
class AssetOf : public Asset {
 public:
  static constexpr AssetType kType = Kind;
  AssetOf(std::string name, std::shared_ptr<const std::string> bytes)
      : Asset(std::move(name), Kind, std::move(bytes)) {}
};

using TextureAsset = AssetOf<AssetType::Texture>;
using MaterialAsset = AssetOf<AssetType::Material>;
using AudioClipAsset = AssetOf<AssetType::AudioClip>;
using TextAsset = AssetOf<AssetType::Text>;

}  // namespace engine
