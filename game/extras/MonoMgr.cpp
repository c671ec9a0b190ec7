/*
 * Runs routines on the game object of one MonoModule. The constructor adopts a module it finds or
 * creates one, and starting and stopping go through Module(), which throws once DestroyRef has
 * dropped the reference.
 */
#include "game/extras/MonoMgr.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/Routines.h"

MonoMgr::MonoMgr() {
  if (MonoModule* found = FindModule()) {
    _monoModule = found;
    engine::Log::debug("存在");
    return;
  }
  engine::GameObject& host = engine::GameObject::create("MonoModule");
  _monoModule = host.addComponent<MonoModule>();
  engine::Log::debug("不存在");
}

MonoModule* MonoMgr::FindModule() {
  // The first active module of the loaded scenes: the active scene, then the one of
  // the objects that survive scene loads.
  engine::World& world = engine::World::current();
  for (engine::Scene* scene : {&world.activeScene(), &world.persistentScene()}) {
    for (engine::GameObject* root : scene->rootObjects()) {
      // A root marked for destruction can still be listed; adopting its module would soon leave
      // _monoModule empty.
      if (root->destroyRequested())
        continue;
      if (auto* module = root->getComponentInChildren<MonoModule>())
        return module;
    }
  }
  return nullptr;
}

MonoModule& MonoMgr::Module() const {
  MonoModule* module = _monoModule.get();
  if (!module)
    throw std::logic_error("the event hub has no MonoModule (released at quit or destroyed)");
  return *module;
}

engine::RoutineHandle MonoMgr::StartCoroutine(engine::Routine& routine) {
  return engine::Routines::start(std::move(routine), Module().gameObject());
}

engine::RoutineHandle MonoMgr::StartCoroutine(engine::Routine&& routine) {
  // A named parameter is an lvalue, so this picks the overload above and does not call itself.
  return StartCoroutine(routine);
}

void MonoMgr::StopCoroutine(const engine::Routine& routine) {
  StopCoroutine(routine.handle());
}

void MonoMgr::StopCoroutine(const engine::RoutineHandle& routine) {
  // Called only for its check: without a module it throws before anything is stopped.
  Module();
  engine::Routines::current().stop(routine);
}

void MonoMgr::StopAllCoroutine() {
  engine::Routines::current().stopAll(Module().gameObject());
}

void MonoMgr::DestroyRef() {
  _monoModule.reset();
}
