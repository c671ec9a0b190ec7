/*
 * Turns JSON descriptions into live objects in two phases. build creates one root at a time
 * through the recursive buildNode, which merges in a named template, sets the object's own values,
 * adds its components and then descends into the children. References met on the way wait in
 * refs_, because their targets may not exist yet. finish looks them up among roots_ and external_
 * and hands them to their owners, so it has to follow the last build.
 */
#include "engine/assets/ObjectBuilder.h"

#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Templates that include templates, and objects under objects: far beyond any
// real file, short of what the stack can take.
constexpr int kMaxPrefabDepth = 16;
constexpr int kMaxObjectDepth = 64;

// A node that names a prefab: the prefab's root with this node's values on top.
Json mergeWithPrefab(const Json& node) {
  if (!node["prefab"].isString())
    throw std::runtime_error("\"prefab\" must be a template path");
  // The merge edits base, so it works on a deep copy and leaves the description held by the prefab
  // cache alone.
  Json base = Resources::loadPrefab(node["prefab"].asString()).deepCopy();
  for (const auto& key : node.keys()) {
    if (key == "prefab")
      continue;
    // These lists are joined, not matched by type or name: a template with two components and a
    // node with one give three, the template's first. Other keys replace the template's value
    // whole.
    if (key == "components" || key == "children") {
      Json list = base[key];
      if (list.isNull()) {
        base.set(key, node[key]);
        continue;
      }
      for (std::size_t i = 0; i < node[key].size(); ++i)
        list.push(node[key].at(i));
      continue;
    }
    base.set(key, node[key]);
  }
  return base;
}

}  // namespace

ObjectBuilder::ObjectBuilder(World& world, std::string source, std::vector<GameObject*> external)
    : world_(world), source_(std::move(source)), external_(std::move(external)) {}

void ObjectBuilder::fail(const std::string& what) const {
  throw std::runtime_error(source_ + ": " + what);
}

GameObject& ObjectBuilder::build(const Json& node, Transform* parent) {
  GameObject& root = buildNode(node, parent, 0, 0);
  // Reached only when the whole tree was built, so roots_ never holds an object that buildNode
  // destroyed on failure.
  roots_.push_back(&root);
  return root;
}

GameObject& ObjectBuilder::buildNode(const Json& source, Transform* parent, int depth,
                                     int includes) {
  if (!source.isObject())
    fail("an object description must be a JSON object");
  if (depth >= kMaxObjectDepth)
    fail("objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
  // The count goes down the children: a template that includes itself through a
  // child grows it at every level.
  if (source.has("prefab") && ++includes > kMaxPrefabDepth) {
    fail("templates include templates more than " + std::to_string(kMaxPrefabDepth) +
         " deep (does \"" + (source["prefab"].isString() ? source["prefab"].asString() : "") +
         "\" include itself?)");
  }
  Json node = source.has("prefab") ? mergeWithPrefab(source) : source;
  std::string name = node["name"].isString() ? node["name"].asString() : "GameObject";
  GameObject& object = world_.createObject(name, parent);
  try {
    if (node.has("tag"))
      object.setTag(node["tag"].asString());
    if (node.has("layer"))
      object.setLayer(node["layer"].asInt());
    Transform& t = object.transform();
    if (node.has("position"))
      t.setLocalPosition(JsonFieldReader::toVec3(node["position"], "position"));
    if (node.has("rotation")) {
      t.setLocalRotation(Quat::euler(JsonFieldReader::toVec3(node["rotation"], "rotation")));
    }
    if (node.has("scale"))
      t.setLocalScale(JsonFieldReader::toVec3(node["scale"], "scale"));
    if (node.has("active"))
      object.setActive(node["active"].asBool());
    Json components = node["components"];
    for (std::size_t i = 0; i < components.size(); ++i) {
      Json c = components.at(i);
      if (!c["type"].isString())
        fail("component " + std::to_string(i) + " of \"" + name + "\" has no type");
      std::string type = c["type"].asString();
      auto component = ComponentRegistry::current().create(type);
      JsonFieldReader reader(c, refs_);
      // Fields are read before the component joins the object, so a read that throws drops the
      // component unattached.
      component->serialize(reader);
      if (c.has("enabled"))
        component->setEnabled(c["enabled"].asBool());
      object.addComponent(std::move(component));
    }
    Json children = node["children"];
    for (std::size_t i = 0; i < children.size(); ++i) {
      buildNode(children.at(i), &object.transform(), depth + 1, includes);
    }
  } catch (const std::exception& e) {
    world_.destroy(object);
    std::string what = e.what();
    // Each enclosing level catches the same error in turn. The innermost one adds the source and
    // its object's name, as in: Prefabs/A: object "Gun": reason. Outer levels see the source in
    // front, destroy their own object and pass the error on unchanged.
    if (what.rfind(source_, 0) == 0)
      throw;
    fail("object \"" + name + "\": " + what);
  }
  return object;
}

GameObject* ObjectBuilder::resolve(const Json& pathNode) const {
  if (pathNode.isNull())
    return nullptr;
  std::string path = pathNode.asString();
  if (roots_.empty())
    return nullptr;
  GameObject* first = roots_.front();
  if (path.empty() || path == ".")
    return first;
  if (path[0] == '#') {
    std::size_t index = std::stoul(path.substr(1));
    return index < external_.size() ? external_[index] : nullptr;
  }
  // For "@0/2" the first pass takes child 0 and leaves "/2"; the second drops the slash and takes
  // child 2. A bare "@" is the first root itself, and an index out of range gives null.
  if (path[0] == '@') {
    Transform* t = &first->transform();
    std::string rest = path.substr(1);
    while (!rest.empty()) {
      if (rest[0] == '/')
        rest.erase(0, 1);
      auto slash = rest.find('/');
      int index = std::stoi(rest.substr(0, slash));
      if (index < 0 || index >= t->childCount())
        return nullptr;
      t = t->child(index);
      rest = slash == std::string::npos ? "" : rest.substr(slash);
    }
    return &t->gameObject();
  }
  // With a single root, a path is first tried below it, so the root's name can be left out; only
  // then is the first part read as a root name.
  if (roots_.size() == 1) {
    if (Transform* t = first->transform().find(path))
      return &t->gameObject();
  }
  auto slash = path.find('/');
  std::string rootName = path.substr(0, slash);
  // Roots may share a name: if the rest of the path is not found under one, the search goes on to
  // the next.
  for (GameObject* root : roots_) {
    if (root->name() != rootName)
      continue;
    if (slash == std::string::npos)
      return root;
    if (Transform* t = root->transform().find(path.substr(slash + 1)))
      return &t->gameObject();
  }
  return nullptr;
}

void ObjectBuilder::finish() {
  for (auto& ref : refs_) {
    if (ref.assign) {
      GameObject* target = resolve(ref.path);
      if (!target)
        fail("no object at reference path \"" + ref.path.asString() + "\"");
      ref.assign(target);
    } else {
      std::vector<GameObject*> targets;
      for (std::size_t i = 0; i < ref.path.size(); ++i) {
        GameObject* target = resolve(ref.path.at(i));
        // A null entry stays in the list as a null target, so later entries keep their positions;
        // a path that leads nowhere is an error.
        if (!target && !ref.path.at(i).isNull()) {
          fail("no object at reference path \"" + ref.path.at(i).asString() + "\"");
        }
        targets.push_back(target);
      }
      ref.assignList(targets);
    }
  }
  refs_.clear();
}

}  // namespace engine
