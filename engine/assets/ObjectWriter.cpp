/*
 * Writes a live object tree as the JSON that ObjectBuilder reads. describe recurses from root_
 * through describeNode, and each component writes its own fields through serialize. Object
 * references pass through pathOf, which fills external_ as it goes, so external() is complete only
 * after describe() has returned.
 */
#include "engine/assets/ObjectWriter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/JsonFieldWriter.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

Json vec3(Vec3 v) {
  Json a = Json::array();
  a.push(Json(static_cast<double>(v.x)));
  a.push(Json(static_cast<double>(v.y)));
  a.push(Json(static_cast<double>(v.z)));
  return a;
}

}  // namespace

Json ObjectWriter::describe() {
  return describeNode(root_);
}

Json ObjectWriter::describeNode(GameObject& object) {
  Json node = Json::object();
  node.set("name", Json(object.name()));
  node.set("tag", Json(object.tag()));
  node.set("layer", Json(object.layer()));
  node.set("active", Json(object.activeSelf()));
  const Transform& t = object.transform();
  node.set("position", vec3(t.localPosition()));
  node.set("rotation", vec3(t.localEulerAngles()));
  node.set("scale", vec3(t.localScale()));
  Json components = Json::array();
  for (const auto& c : object.components()) {
    if (c->destroyRequested())
      continue;
    // The written type name is what the builder creates the component from, so one that reports
    // only the base name could not be rebuilt.
    if (std::string(c->typeName()) == "Component") {
      throw std::runtime_error("cannot copy a component type that is not registered");
    }
    Json cn = Json::object();
    cn.set("type", Json(c->typeName()));
    JsonFieldWriter writer(cn, [this](GameObject* target) { return pathOf(target); });
    c->serialize(writer);
    // Written only when false: the builder leaves a component's enabled state alone when the key
    // is absent.
    if (!c->enabled())
      cn.set("enabled", Json(false));
    components.push(cn);
  }
  node.set("components", components);
  Json children = Json::array();
  for (Transform* child : t.children()) {
    if (!child->gameObject().destroyRequested())
      children.push(describeNode(child->gameObject()));
  }
  node.set("children", children);
  return node;
}

std::string ObjectWriter::pathOf(GameObject* target) {
  if (target->transform().isChildOf(root_.transform())) {
    std::vector<int> indices;
    // The walk goes upwards, so the indices come out deepest first and are reversed below: child 2
    // of child 0 collects 2, 0 and becomes "@0/2".
    for (Transform* t = &target->transform(); t != &root_.transform(); t = t->parent()) {
      indices.push_back(t->siblingIndex());
    }
    std::string path = "@";
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
      path += (path.size() > 1 ? "/" : "") + std::to_string(*it);
    }
    return path;
  }
  // An outside object is listed once and later references reuse its number; the first one found is
  // "#0".
  auto it = std::find(external_.begin(), external_.end(), target);
  if (it == external_.end()) {
    external_.push_back(target);
    // push_back may move the storage, so the iterator is taken afresh.
    it = external_.end() - 1;
  }
  return "#" + std::to_string(it - external_.begin());
}

}  // namespace engine
