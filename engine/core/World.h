#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Owner.h"
#include "engine/core/Scene.h"

namespace engine {

// Owns every object, the active scene and the scene of objects that survive
// scene loads, and runs the component hooks in the engine's order.
class World {
 public:
  // Parses a scene resource (throwing when it is missing or damaged) and gives the
  // step that creates its objects in the world's active scene.
  using SceneBuilder = std::function<void(World&)>;
  using SceneLoader = std::function<SceneBuilder(const std::string& path)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static void bind(World* world);

  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // The first active object of that name in the active scene, then the persistent one.
  GameObject* find(std::string_view name) const;
  // How many active objects, not on their way out, bear that name in the two scenes.
  std::size_t countNamed(std::string_view name) const;
  void destroy(GameObject& object);
  void destroy(Component& component);
  void dontDestroyOnLoad(GameObject& object);
  std::size_t objectCount() const { return objects_.size(); }
  // Objects neither destroyed nor waiting for it, and the components on them.
  std::size_t liveObjectCount() const;
  std::size_t liveComponentCount() const;

  Scene& activeScene() { return *activeScene_; }
  Scene& persistentScene() { return *persistentScene_; }

  // Creation of many objects at once (templates, scenes): no hook runs until the
  // outermost build ends, so that references between the new objects are in place.
  void beginBuild();
  void endBuild();

  void setSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  // Replaces the active scene at the end of this frame.
  void loadScene(const std::string& path);
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  // Called after each scene load with the new active scene, until the connection
  // ends it or (for a bound handler) its owner is gone.
  Connection subscribeSceneLoaded(std::function<void(Scene&)> handler);
  Connection subscribeSceneLoaded(const Owner& owner, std::function<void(Scene&)> handler);

  // The frame's steps, in the order the engine calls them.
  void runStarts();
  void runFixedUpdates();
  void runUpdates();
  void runLateUpdates();
  void flushDestroys();
  void flushSceneLoad();
  // When the main loop ends: the quit hooks, then the destroys they asked for.
  void runApplicationQuit();

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  void componentAdded(Component& component);
  void activateTree(GameObject& object);
  void activateComponent(Component& component);
  void deactivateTree(GameObject& object);
  void refreshActive(GameObject& object);
  void setRootOf(GameObject& object, Scene* scene);
  void removeRoot(GameObject& object);
  void requestDestroy(GameObject& object);
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& component);
  void freeObject(GameObject& object);
  void compact();
  void unloadScene(Scene& scene);
  // The components called for one per-frame hook, in the order they were added:
  // those that have started, are active and enabled, not idle in the hook and not
  // on their way out. One that leaves keeps its slot, empty, until the list is
  // swept, so that leaving and rejoining cost a search and no shift.
  struct HookList {
    struct Slot {
      std::uint64_t order;
      Component* component;  // null while its component is off the list
    };
    explicit HookList(std::uint8_t h) : hook(h) {}
    // The first slot whose order is not below `order`.
    std::vector<Slot>::iterator slotFor(std::uint64_t order);
    const std::uint8_t hook;
    std::vector<Slot> slots;
    std::size_t vacant = 0;  // slots without a component
    bool running = false;    // the hook's loop is on it, at `next`
    std::size_t next = 0;
  };
  void invoke(Component& component, void (Component::*hook)(), const char* hookName);
  void runHook(HookList& list, void (Component::*hook)(), const char* hookName);
  void forgetDead(std::vector<Component*>& list);
  // Brings the lists a component stands on in line with its state; called after
  // every change of what they depend on.
  void refreshListing(Component& component);
  void join(HookList& list, Component& component);
  void leave(HookList& list, Component& component);
  void sweepVacant(HookList& list);

  // Visits the active objects of that name, not on their way out, until `visit` says
  // it has seen enough.
  void visitNamed(std::string_view name, const std::function<bool(GameObject&)>& visit) const;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // every live component, in the order added
  std::uint64_t nextOrder_ = 0;
  // The components whose type overrides each per-frame hook and that take part in it now.
  HookList fixedUpdates_{hooks::kFixedUpdate};
  HookList updates_{hooks::kUpdate};
  HookList lateUpdates_{hooks::kLateUpdate};
  std::vector<Component*> pendingStarts_;
  // Kept between frames so that the start step allocates nothing once warm.
  std::vector<Component*> startsDue_;
  std::vector<Component*> startsLater_;
  std::vector<GameObject*> pendingDestroyObjects_;
  std::vector<Component*> pendingDestroyComponents_;
  std::vector<Component*> buildPending_;  // woken when the outermost build ends
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  SceneLoader sceneLoader_;
  std::string pendingScene_;
  CallbackList<Scene&> sceneLoadedHandlers_;
  int nextSceneHandle_ = 1;
  int buildDepth_ = 0;
  bool componentsDirty_ = false;
  int flushDepth_ = 0;
  std::vector<GameObject*> deadObjects_;     // freed at the next compaction
  std::vector<Transform*> orphanedParents_;  // hold dead children until then
};

}  // namespace engine
