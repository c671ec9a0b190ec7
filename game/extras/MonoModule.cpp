#include "game/extras/MonoModule.h"

#include "engine/core/GameObject.h"
#include "game/extras/MonoMgr.h"

void MonoModule::start() {
  engine::GameObject::dontDestroyOnLoad(gameObject());
}

void MonoModule::update() {
  if (!MonoEvent.empty())
    MonoEvent.publish();
}

void MonoModule::onApplicationQuit() {
  MonoMgr::Instance().DestroyRef();
  // The quit step destroys what its hooks asked for before it returns.
  engine::GameObject::destroy(gameObject());
}
