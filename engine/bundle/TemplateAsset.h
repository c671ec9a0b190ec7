#pragma once

#include <string>

#include "engine/bundle/AssetOf.h"
#include "engine/json/Json.h"

namespace engine {

class GameObject;

// A scene-object template packed in a bundle: the same description as a template
// of the asset folder, parsed when its bundle opened.
class TemplateAsset : public AssetOf<AssetType::Template> {
 public:
  // Throws JsonError when the bytes are no JSON object.
  TemplateAsset(std::string name, std::string bytes, std::string bundleName);

  const Json& description() const { return description_; }
  // A new object tree with no parent, at the template's own position and rotation;
  // its hooks run before this returns.
  GameObject& instantiate() const;

 private:
  Json description_;
  std::string source_;  // names the bundle and the asset in build errors
};

}  // namespace engine
