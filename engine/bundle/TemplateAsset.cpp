#include "engine/bundle/TemplateAsset.h"

#include "engine/assets/Resources.h"

namespace engine {

TemplateAsset::TemplateAsset(std::string name, std::string bytes, std::string bundleName)
    : AssetOf(std::move(name), std::move(bytes)),
      description_(Json::parse(this->bytes())),
      source_("bundle \"" + bundleName + "\": " + this->name()) {
  if (!description_.isObject())
    throw JsonError("a template must be one JSON object");
}

GameObject& TemplateAsset::instantiate() const {
  return Resources::instantiateDescription(description_, nullptr, source_);
}

}  // namespace engine
