/*
 * Objects circulate through one list: PutToPool appends, and GetToPool takes from the front or
 * copies the template, then sets the parent. The pool holds objects and parents through
 * engine::Ref, which reads as null once its target is destroyed, so each is tested before use.
 */
#include "game/extras/BufferPool.h"

#include <stdexcept>

#include "engine/assets/Resources.h"

BufferPool::BufferPool(engine::GameObject& gameObject, engine::Transform* targetParentObj,
                       bool isCreateParent)
    : _gameObject(gameObject), _isCreateParent(isCreateParent), _targetParentObj(targetParentObj) {
  if (_isCreateParent) {
    _poolParentObj = engine::GameObject::create(gameObject.name());
    if (targetParentObj)
      _poolParentObj->transform().setParent(targetParentObj, true);
  }
}

void BufferPool::PutToPool(engine::GameObject& obj) {
  _gameObjList.emplace_back(obj);
  obj.setActive(false);
}

engine::GameObject& BufferPool::GetToPool(bool isActiveObj) {
  engine::GameObject* obj = TakeOldest();
  if (!obj) {
    if (!_gameObject)
      throw std::logic_error("the template of this pool has been destroyed");
    obj = &engine::Resources::instantiate(*_gameObject);
  }
  if (isActiveObj)
    obj->setActive(true);
  // A parent destroyed with its scene leaves the objects at the scene root.
  engine::Transform* parent = nullptr;
  if (_isCreateParent)
    parent = _poolParentObj ? &_poolParentObj->transform() : nullptr;
  else
    parent = _targetParentObj.get();
  obj->transform().setParent(parent, true);
  return *obj;
}

engine::GameObject* BufferPool::TakeOldest() {
  // Dead entries are removed as they are met: with a destroyed and b alive, a is dropped and b
  // returned.
  while (!_gameObjList.empty()) {
    engine::GameObject* obj = _gameObjList.front().get();
    _gameObjList.pop_front();
    if (obj)
      return obj;
  }
  return nullptr;
}
