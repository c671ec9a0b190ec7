#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/bundle/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// What a load from a bundle hands over: an asset as it was loaded, or a scene object
// (the new instance of a template). Empty when nothing was found.
class BundleObject {
 public:
  BundleObject() = default;
  explicit BundleObject(std::shared_ptr<const Asset> asset) : asset_(std::move(asset)) {}
  explicit BundleObject(GameObject& instance) : instance_(instance) {}

  explicit operator bool() const { return asset_ || instance_; }
  const std::shared_ptr<const Asset>& asset() const { return asset_; }
  // Null once the object is destroyed.
  GameObject* gameObject() const { return instance_.get(); }

  // The result viewed as T: a GameObject* for T = GameObject, else the asset as a
  // shared T; null when it is not a T.
  template <class T>
  using As =
      std::conditional_t<std::is_same_v<T, GameObject>, GameObject*, std::shared_ptr<const T>>;
  // The asset type a load for T asks for: templates for GameObject, any for Asset.
  template <class T>
  static std::optional<AssetType> typeFor() {
    if constexpr (std::is_same_v<T, GameObject>) {
      return AssetType::Template;
    } else if constexpr (std::is_same_v<T, Asset>) {
      return std::nullopt;
    } else {
      return T::kType;
    }
  }
  template <class T>
  As<T> as() const {
    if constexpr (std::is_same_v<T, GameObject>) {
      return gameObject();
    } else {
      return std::dynamic_pointer_cast<const T>(asset_);
    }
  }

 private:
  std::shared_ptr<const Asset> asset_;
  Ref<GameObject> instance_;
};

}  // namespace engine
