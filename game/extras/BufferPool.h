#pragma once

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The inactive copies of one template, handed out first in, first out; a new copy
// of the template is made when none is stored.
class BufferPool {
 public:
  // With `isCreateParent` the pool makes its own parent object, named like the
  // template, under `targetParentObj` (or at the scene root); handed-out objects go
  // under it. Without, they go under `targetParentObj` (or to the scene root).
  BufferPool(engine::GameObject& gameObject, engine::Transform* targetParentObj,
             bool isCreateParent);

  // Stores the object at the end of the list and deactivates it; its parent stays.
  void PutToPool(engine::GameObject& obj);
  // The oldest stored object, or a new copy of the template when none is stored
  // (stored objects destroyed meanwhile are passed over). Activated when
  // `isActiveObj`, else left as it is; moved under the pool's parent.
  engine::GameObject& GetToPool(bool isActiveObj);

 private:
  engine::GameObject* TakeOldest();

  engine::Ref<engine::GameObject> _poolParentObj;
  std::deque<engine::Ref<engine::GameObject>> _gameObjList;
  engine::Ref<engine::GameObject> _gameObject;
  bool _isCreateParent;
  engine::Ref<engine::Transform> _targetParentObj;
};
