#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/extras/BufferPool.h"
#include "game/foundation/SingletonBase.h"

// Object pools by name, for the whole process. It only forgets pools: the objects
// they stored stay in their scenes.
class BufferPoolMgr : public SingletonBase<BufferPoolMgr> {
 public:
  // Makes the pool of that name, replacing one of the same name without notice.
  void Init(const std::string& poolName, engine::GameObject& gameObject,
            engine::Transform* targetParentObj, bool isCreateParent);
  // Throws std::out_of_range for a name with no pool.
  engine::GameObject& GetToPools(const std::string& poolName, bool isActiveObj);
  // Under a name with no pool, makes one whose template is this object (which is
  // then neither stored nor deactivated).
  void PutToPools(const std::string& poolName, engine::GameObject& obj);
  void ClearPool();

 private:
  std::map<std::string, std::unique_ptr<BufferPool>> _poolDic;
};
