#pragma once

#include <memory>
#include <string>

#include "engine/bundle/AssetOf.h"
#include "engine/json/Json.h"

namespace engine {

class GameObject;

// A scene-object template packed in a bundle: the same description as a template
// of the asset folder, parsed when it is first loaded.
class TemplateAsset : public AssetOf<AssetType::Template> {
 public:
  // Throws JsonError when the bytes are no JSON object.
  static Json parse(const std::string& bytes);
  // The description is parse() of the bytes; assets packed from one file share it.
  TemplateAsset(std::string name, std::shared_ptr<const std::string> bytes, Json description,
                const std::string& bundleName);

  const Json& description() const { return description_; }
  // A new object tree with no parent, at the template's own position and rotation;
  // its hooks run before this returns.
  GameObject& instantiate() const;

 private:
  Json description_;
  std::string source_;  // names the bundle and the asset in build errors
};

}  // namespace engine
