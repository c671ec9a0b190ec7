/*
 * Forwards each put and take to the pool found by name. Storing under an unknown name creates a
 * pool, while taking under one throws.
 */
#include "game/extras/BufferPoolMgr.h"

#include <stdexcept>

void BufferPoolMgr::Init(const std::string& poolName, engine::GameObject& gameObject,
                         engine::Transform* targetParentObj, bool isCreateParent) {
  _poolDic[poolName] = std::make_unique<BufferPool>(gameObject, targetParentObj, isCreateParent);
}

engine::GameObject& BufferPoolMgr::GetToPools(const std::string& poolName, bool isActiveObj) {
  auto it = _poolDic.find(poolName);
  if (it == _poolDic.end())
    throw std::out_of_range("no pool named \"" + poolName + "\"");
  return it->second->GetToPool(isActiveObj);
}

void BufferPoolMgr::PutToPools(const std::string& poolName, engine::GameObject& obj) {
  auto it = _poolDic.find(poolName);
  if (it != _poolDic.end()) {
    it->second->PutToPool(obj);
    return;
  }
  // Nothing is stored yet, so the next take under this name copies obj instead of returning it.
  Init(poolName, obj, nullptr, true);
}

void BufferPoolMgr::ClearPool() {
  _poolDic.clear();
}
