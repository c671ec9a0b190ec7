#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// A node of a scene: a name, a tag, a layer, an active flag, a transform and components.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // A new empty object in the running world: under `parent`, or a root of the active scene.
  static GameObject& create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first active object of that name in the loaded scenes, or null.
  static GameObject* find(std::string_view name);
  // Destroyed at the end of the frame; until then it still answers.
  static void destroy(GameObject& object);
  static void destroy(Component& component);
  static void dontDestroyOnLoad(GameObject& object);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const;
  World& world() const { return *world_; }
  bool destroyRequested() const { return destroyRequested_; }
  const Liveness& liveness() const { return alive_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    return static_cast<T&>(addComponent(makeComponent<T>(std::forward<Args>(args)...)));
  }
  Component& addComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first component that is a T and not being destroyed. The answer is kept
  // until the object's components change, so asking again costs a short scan of
  // the answers given so far instead of a cast per component.
  template <class T>
  T* getComponent() const {
    const void* key = &lookupKey<T>;
    for (const Lookup& l : lookups_) {
      if (l.key == key)
        return static_cast<T*>(l.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
      if (c->destroyRequested())
        continue;
      if (auto* t = dynamic_cast<T*>(c.get())) {
        found = t;
        break;
      }
    }
    lookups_.push_back({key, found});
    return found;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested())
        out.push_back(t);
    }
    return out;
  }
  // This object first, then its descendants parent before children, in sibling order.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_)
      return nullptr;
    if (auto* t = getComponent<T>())
      return t;
    for (Transform* child : transform_.children()) {
      if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive))
        return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (auto* found = t->gameObject().getComponent<T>())
        return found;
    }
    return nullptr;
  }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);

  // One address per type asked for, the key of the kept answers.
  template <class T>
  static constexpr char lookupKey = 0;
  struct Lookup {
    const void* key;
    void* found;  // a T* for the T of the key, or null
  };
  // Called whenever a component is added, removed or asked to be destroyed.
  void forgetLookups() const { lookups_.clear(); }

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
      return;
    for (T* t : getComponents<T>())
      out.push_back(t);
    for (Transform* child : transform_.children()) {
      child->gameObject().collectInChildren<T>(out, includeInactive);
    }
  }

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Scene* scene_ = nullptr;      // meaningful on roots; children report their root's
  std::size_t worldIndex_ = 0;  // place in the world's owning list
  // Next to the transform: the per-frame loops read both.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
  Liveness alive_;
};

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

}  // namespace engine
