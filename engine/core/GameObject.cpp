/*
 * Creation and lookup by name go to the current world; destruction, persistence and activation go
 * to the world the object belongs to. An added component is linked to its object before that world
 * is told of it. A child's scene is looked up at its root.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world),
      name_(std::move(name)),
      transform_(*this),
      alive_(std::make_shared<bool>(true)) {}

// Holders of the shared liveness flag can outlive the object; from here on they read false.
GameObject::~GameObject() {
  *alive_ = false;
}

GameObject& GameObject::create(std::string name, Transform* parent) {
  return World::current().createObject(std::move(name), parent);
}

GameObject* GameObject::find(std::string_view name) {
  return World::current().find(name);
}

void GameObject::destroy(GameObject& object) {
  object.world().destroy(object);
}

void GameObject::destroy(Component& component) {
  component.gameObject().world().destroy(component);
}

void GameObject::dontDestroyOnLoad(GameObject& object) {
  object.world().dontDestroyOnLoad(object);
}

Scene* GameObject::scene() const {
  const Transform* t = &transform_;
  while (t->parent())
    t = t->parent();
  return t->gameObject().scene_;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active)
    return;
  activeSelf_ = active;
  world_->refreshActive(*this);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  c.transform_ = &transform_;
  components_.push_back(std::move(component));
  // A null answer kept for this type would hide the new component from getComponent.
  forgetLookups();
  world_->componentAdded(c);
  return c;
}

const Liveness& livenessOf(const GameObject* object) {
  return object->liveness();
}

}  // namespace engine
