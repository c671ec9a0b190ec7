/*
 * Checks that a template's text is a JSON object, keeps it, and builds a new scene object from it
 * at each instantiate().
 */
#include "engine/bundle/TemplateAsset.h"

#include "engine/assets/Resources.h"

namespace engine {

Json TemplateAsset::parse(const std::string& bytes) {
  Json description = Json::parse(bytes);
  if (!description.isObject())
    throw JsonError("a template must be one JSON object");
  return description;
}

// The parameter is already moved from when source_ is built, so the text reads the name back
// through this->name().
TemplateAsset::TemplateAsset(std::string name, std::shared_ptr<const std::string> bytes,
                             Json description, const std::string& bundleName)
    : AssetOf(std::move(name), std::move(bytes)),
      description_(std::move(description)),
      source_("bundle \"" + bundleName + "\": " + this->name()) {}

GameObject& TemplateAsset::instantiate() const {
  return Resources::instantiateDescription(description_, nullptr, source_);
}

}  // namespace engine
