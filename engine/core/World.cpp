#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

namespace {
World* boundWorld = nullptr;
}

World::World()
    : activeScene_(std::make_unique<Scene>("Untitled", 0)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

World::~World() {
  // Roots first so that every object's hooks see a consistent hierarchy.
  while (!activeScene_->roots_.empty())
    destroyNow(*activeScene_->roots_.back());
  while (!persistentScene_->roots_.empty())
    destroyNow(*persistentScene_->roots_.back());
  if (boundWorld == this)
    boundWorld = nullptr;
}

World& World::current() {
  if (!boundWorld)
    throw std::logic_error("no engine is running");
  return *boundWorld;
}

void World::bind(World* world) {
  boundWorld = world;
}

GameObject& World::createObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& o = *object;
  o.worldIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  if (parent) {
    parent->children_.push_back(&o.transform_);
    o.transform_.parent_ = parent;
    o.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  } else {
    setRootOf(o, activeScene_.get());
  }
  return o;
}

void World::visitNamed(std::string_view name, const std::function<bool(GameObject&)>& visit) const {
  // True once `visit` has seen enough.
  std::function<bool(GameObject&)> search = [&](GameObject& o) {
    if (!o.activeInHierarchy_)
      return false;
    if (o.name_ == name && !o.destroyRequested_ && visit(o))
      return true;
    for (Transform* child : o.transform_.children()) {
      if (search(child->gameObject()))
        return true;
    }
    return false;
  };
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    for (GameObject* root : scene->roots_) {
      if (search(*root))
        return;
    }
  }
}

GameObject* World::find(std::string_view name) const {
  GameObject* found = nullptr;
  visitNamed(name, [&found](GameObject& o) {
    found = &o;
    return true;
  });
  return found;
}

std::size_t World::countNamed(std::string_view name) const {
  std::size_t count = 0;
  visitNamed(name, [&count](GameObject&) {
    ++count;
    return false;
  });
  return count;
}

void World::dontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform_.root().gameObject();
  if (root.scene_ == persistentScene_.get())
    return;
  removeRoot(root);
  setRootOf(root, persistentScene_.get());
}

void World::setRootOf(GameObject& object, Scene* scene) {
  object.scene_ = scene;
  scene->roots_.push_back(&object);
}

void World::removeRoot(GameObject& object) {
  if (!object.scene_)
    return;
  auto& roots = object.scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
  object.scene_ = nullptr;
}

void World::beginBuild() {
  ++buildDepth_;
}

void World::endBuild() {
  if (--buildDepth_ > 0)
    return;
  // Creation order is hierarchy order: a parent's components come before its children's.
  std::vector<Component*> pending;
  pending.swap(buildPending_);
  for (Component* c : pending) {
    if (*c->alive_ && c->owner_->activeInHierarchy_)
      activateComponent(*c);
  }
}

void World::componentAdded(Component& component) {
  component.owner_->world_ = this;
  components_.push_back(&component);
  component.order_ = nextOrder_++;
  // It joins the per-frame lists when it starts.
  if (buildDepth_ > 0) {
    buildPending_.push_back(&component);
    return;
  }
  if (component.owner_->activeInHierarchy_)
    activateComponent(component);
}

void World::activateComponent(Component& c) {
  if (c.destroyRequested_)
    return;
  if (!c.awoken_) {
    c.awoken_ = true;
    pendingStarts_.push_back(&c);
    invoke(c, &Component::awake, "awake");
  }
  // awake may have disabled, deactivated or destroyed it.
  if (c.enabled_ && !c.enableCalled_ && c.owner_->activeInHierarchy_ && !c.destroyRequested_) {
    c.enableCalled_ = true;
    invoke(c, &Component::onEnable, "onEnable");
  }
}

void World::activateTree(GameObject& object) {
  if (!object.activeInHierarchy_)
    return;
  // Indexes, since hooks may add components or children.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    activateComponent(*object.components_[i]);
  }
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    activateTree(object.transform_.children_[i]->gameObject());
  }
}

void World::deactivateTree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enableCalled_) {
      c.enableCalled_ = false;
      invoke(c, &Component::onDisable, "onDisable");
    }
  }
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    deactivateTree(object.transform_.children_[i]->gameObject());
  }
}

void World::refreshActive(GameObject& object) {
  Transform* parent = object.transform_.parent();
  bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
  bool now = object.activeSelf_ && parentActive;
  if (now == object.activeInHierarchy_)
    return;
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    Transform* p = o.transform_.parent();
    o.activeInHierarchy_ = o.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // Before any enable or disable hook runs: the lists follow the tree at once,
    // also inside a build, where those hooks wait.
    for (auto& c : o.components_)
      refreshListing(*c);
    for (Transform* child : o.transform_.children_)
      mark(child->gameObject());
  };
  mark(object);
  if (buildDepth_ > 0)
    return;
  if (now) {
    activateTree(object);
  } else {
    deactivateTree(object);
  }
}

std::size_t World::liveObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(),
                    [](const auto& o) { return *o->alive_ && !o->destroyRequested_; }));
}

std::size_t World::liveComponentCount() const {
  std::size_t count = 0;
  for (const auto& o : objects_) {
    if (*o->alive_ && !o->destroyRequested_)
      count += o->components_.size();
  }
  return count;
}

void World::destroy(GameObject& object) {
  if (object.destroyRequested_)
    return;
  requestDestroy(object);
  pendingDestroyObjects_.push_back(&object);
}

void World::requestDestroy(GameObject& object) {
  object.destroyRequested_ = true;
  for (auto& c : object.components_) {
    c->destroyRequested_ = true;
    refreshListing(*c);
  }
  object.forgetLookups();
  for (Transform* child : object.transform_.children_) {
    // Children destroyed earlier in this flush wait in the list until it ends.
    if (*child->gameObject().alive_)
      requestDestroy(child->gameObject());
  }
}

void World::destroy(Component& component) {
  if (component.destroyRequested_)
    return;
  component.destroyRequested_ = true;
  refreshListing(component);
  component.owner_->forgetLookups();
  pendingDestroyComponents_.push_back(&component);
}

void World::invoke(Component& component, void (Component::*hook)(), const char* hookName) {
  try {
    (component.*hook)();
  } catch (const std::exception& e) {
    Log::error(component.typeName(), ".", hookName, " on \"", component.owner_->name_,
               "\" failed: ", e.what());
  }
}

void World::runHook(HookList& list, void (Component::*hook)(), const char* hookName) {
  // Only started components stand on the lists, so those added during the loop wait
  // for the next frame; those that join or leave during it do so in their place,
  // and `next` is kept pointing at the same slot.
  std::vector<HookList::Slot>& slots = list.slots;
  list.running = true;
  for (list.next = 0; list.next < slots.size(); ++list.next) {
    std::size_t i = list.next;
    // The loop waits on memory: ask for components and their objects ahead.
    if (i + 8 < slots.size())
      __builtin_prefetch(slots[i + 8].component);
    if (i + 4 < slots.size() && slots[i + 4].component)
      __builtin_prefetch(&slots[i + 4].component->transform());
    if (Component* c = slots[i].component)
      invoke(*c, hook, hookName);
  }
  list.running = false;
  sweepVacant(list);
}

void World::refreshListing(Component& c) {
  const bool takesPart =
      c.started_ && !c.destroyRequested_ && c.enabled_ && c.owner_->activeInHierarchy_;
  const std::uint8_t wanted =
      takesPart ? static_cast<std::uint8_t>(c.hooks_ & ~c.idleHooks_) : std::uint8_t{0};
  if (wanted == c.listedHooks_)
    return;
  for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
    const bool want = wanted & list->hook;
    const bool listed = c.listedHooks_ & list->hook;
    if (want && !listed)
      join(*list, c);
    else if (!want && listed)
      leave(*list, c);
  }
}

std::vector<World::HookList::Slot>::iterator World::HookList::slotFor(std::uint64_t order) {
  return std::lower_bound(slots.begin(), slots.end(), order,
                          [](const Slot& slot, std::uint64_t o) { return slot.order < o; });
}

void World::join(HookList& list, Component& c) {
  auto& slots = list.slots;
  auto at = list.slotFor(c.order_);
  c.listedHooks_ |= list.hook;
  if (at != slots.end() && at->order == c.order_) {
    // Back in the slot it left: nothing shifts.
    at->component = &c;
    --list.vacant;
    return;
  }
  std::size_t index = static_cast<std::size_t>(at - slots.begin());
  slots.insert(at, {c.order_, &c});
  // Joining at or before the running loop's place moves that place on by one.
  if (list.running && index <= list.next)
    ++list.next;
}

void World::leave(HookList& list, Component& c) {
  auto at = list.slotFor(c.order_);
  at->component = nullptr;
  ++list.vacant;
  c.listedHooks_ &= static_cast<std::uint8_t>(~list.hook);
}

void World::sweepVacant(HookList& list) {
  // Swept once a quarter stands empty: often enough that the loop skips little,
  // seldom enough that an object switched on and off every frame shifts nothing,
  // and a run that clears 1,750 pick-ups at once costs one pass.
  if (list.running || list.vacant == 0 || list.vacant * 4 < list.slots.size())
    return;
  std::erase_if(list.slots, [](const HookList::Slot& slot) { return !slot.component; });
  list.vacant = 0;
}

void World::runStarts() {
  if (pendingStarts_.empty())
    return;
  // Start hooks may wake new components, which join the (emptied) pending list and
  // start at the next call; the ones not ready yet keep their place before them.
  startsDue_.clear();
  startsDue_.swap(pendingStarts_);
  startsLater_.clear();
  for (Component* c : startsDue_) {
    if (c->destroyRequested_)
      continue;
    if (!c->isActiveAndEnabled()) {
      startsLater_.push_back(c);
      continue;
    }
    c->started_ = true;
    invoke(*c, &Component::start, "start");
    refreshListing(*c);
  }
  pendingStarts_.insert(pendingStarts_.begin(), startsLater_.begin(), startsLater_.end());
  startsDue_.clear();
}

void World::runFixedUpdates() {
  runHook(fixedUpdates_, &Component::fixedUpdate, "fixedUpdate");
}

void World::runUpdates() {
  runHook(updates_, &Component::update, "update");
}

void World::runLateUpdates() {
  runHook(lateUpdates_, &Component::lateUpdate, "lateUpdate");
}

void World::runApplicationQuit() {
  // A hook may destroy objects or add components; it reaches only those present now.
  std::vector<std::pair<Component*, Liveness>> present;
  for (Component* c : components_)
    present.emplace_back(c, c->alive_);
  for (auto& [c, alive] : present) {
    if (*alive && !c->destroyRequested_ && c->isActiveAndEnabled())
      invoke(*c, &Component::onApplicationQuit, "onApplicationQuit");
  }
  flushDestroys();
}

void World::flushDestroys() {
  ++flushDepth_;
  // onDestroy hooks may destroy more; keep going until nothing is pending.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    std::vector<Component*> comps;
    comps.swap(pendingDestroyComponents_);
    for (Component* c : comps) {
      // Skip components whose object went in the same frame; liveness tells.
      if (*c->alive_ && !c->owner_->destroyRequested_)
        destroyComponentNow(*c);
    }
    std::vector<GameObject*> objects;
    objects.swap(pendingDestroyObjects_);
    for (GameObject* o : objects) {
      if (*o->alive_)
        destroyNow(*o);
    }
  }
  --flushDepth_;
  compact();
}

void World::destroyComponentNow(Component& c) {
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    invoke(c, &Component::onDisable, "onDisable");
  }
  if (c.awoken_)
    invoke(c, &Component::onDestroy, "onDestroy");
  *c.alive_ = false;
  // It left the per-frame lists when its destroy was asked for.
  for (auto* list : {&components_, &pendingStarts_})
    list->erase(std::remove(list->begin(), list->end(), &c), list->end());
  c.owner_->forgetLookups();
  auto& owned = c.owner_->components_;
  owned.erase(std::remove_if(owned.begin(), owned.end(),
                             [&](const std::unique_ptr<Component>& p) { return p.get() == &c; }),
              owned.end());
}

void World::destroyNow(GameObject& object) {
  requestDestroy(object);
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    subtree.push_back(&o);
    for (Transform* child : o.transform_.children_) {
      // A child destroyed earlier in this flush is already on its way out: taking it
      // again would run its destroy hooks twice and free it twice.
      if (*child->gameObject().alive_)
        collect(child->gameObject());
    }
  };
  collect(object);
  for (GameObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.enableCalled_) {
        c.enableCalled_ = false;
        invoke(c, &Component::onDisable, "onDisable");
      }
    }
  }
  for (GameObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_)
        invoke(c, &Component::onDestroy, "onDestroy");
    }
  }
  for (GameObject* o : subtree) {
    *o->alive_ = false;
    for (auto& c : o->components_)
      *c->alive_ = false;
  }
  // Told only now, when references to them read empty.
  for (GameObject* o : subtree)
    o->transform_.endWatches();
  // Hooks above may have re-parented things; detach what is left of the subtree root.
  if (Transform* parent = object.transform_.parent_) {
    // Erasing one child at a time from a long list is quadratic; the dead children
    // leave their parent's list together at the next compaction.
    if (flushDepth_ > 0) {
      orphanedParents_.push_back(parent);
      object.transform_.parent_ = nullptr;
    } else {
      object.transform_.detachFromParent();
    }
  } else {
    removeRoot(object);
  }
  // The lists of all components and of pending starts still point at the dead
  // ones until compacted; their liveness flags are false, so nothing calls them
  // meanwhile.
  componentsDirty_ = true;
  deadObjects_.insert(deadObjects_.end(), subtree.rbegin(), subtree.rend());
  if (flushDepth_ == 0)
    compact();
}

void World::compact() {
  if (!componentsDirty_)
    return;
  for (auto* list : {&components_, &pendingStarts_})
    forgetDead(*list);
  componentsDirty_ = false;
  for (Transform* parent : orphanedParents_) {
    auto& list = parent->children_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](Transform* t) { return !*t->gameObject().alive_; }),
               list.end());
  }
  orphanedParents_.clear();
  std::vector<GameObject*> objects;
  objects.swap(deadObjects_);
  for (GameObject* o : objects)
    freeObject(*o);
}

void World::forgetDead(std::vector<Component*>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](Component* c) { return !*c->alive_; }),
             list.end());
}

void World::freeObject(GameObject& object) {
  object.transform_.children_.clear();
  object.transform_.parent_ = nullptr;
  std::size_t index = object.worldIndex_;
  if (index >= objects_.size() || objects_[index].get() != &object)
    return;
  // Swap-and-pop: the order of the owning list carries no meaning.
  std::swap(objects_[index], objects_.back());
  objects_[index]->worldIndex_ = index;
  objects_.pop_back();
}

void World::loadScene(const std::string& path) {
  pendingScene_ = path;
}

Connection World::subscribeSceneLoaded(std::function<void(Scene&)> handler) {
  return subscribeSceneLoaded(Owner(), std::move(handler));
}

Connection World::subscribeSceneLoaded(const Owner& owner, std::function<void(Scene&)> handler) {
  // A failing handler is logged and does not keep the others from the news.
  return sceneLoadedHandlers_.add(owner, [handler = std::move(handler)](Scene& scene) {
    try {
      handler(scene);
    } catch (const std::exception& e) {
      Log::error("scene-loaded handler failed: ", e.what());
    }
  });
}

void World::unloadScene(Scene& scene) {
  while (!scene.roots_.empty())
    destroyNow(*scene.roots_.back());
}

void World::flushSceneLoad() {
  if (pendingScene_.empty())
    return;
  std::string path;
  path.swap(pendingScene_);
  if (!sceneLoader_) {
    Log::error("cannot load scene \"", path, "\": no scene loader");
    return;
  }
  SceneBuilder build;
  try {
    build = sceneLoader_(path);
  } catch (const std::exception& e) {
    Log::error("cannot load scene \"", path, "\": ", e.what());
    return;
  }
  flushDestroys();
  unloadScene(*activeScene_);
  activeScene_ = std::make_unique<Scene>(path, nextSceneHandle_++);
  beginBuild();
  try {
    build(*this);
  } catch (const std::exception& e) {
    Log::error("scene \"", path, "\" failed while building: ", e.what());
  }
  endBuild();
  Log::info("scene loaded: ", path);
  sceneLoadedHandlers_.invoke(*activeScene_);
}

}  // namespace engine
