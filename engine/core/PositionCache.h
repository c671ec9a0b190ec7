#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformWatch.h"

namespace engine {

// The world positions of the transforms in a list, kept from one scan to the next
// and read again only for those that moved: a scan over thousands of resting
// pick-ups reads one compact copy instead of every transform and its liveness.
// The list stays the caller's and may change in any way between scans: each read
// first checks that the entry still holds the same reference.
class PositionCache {
 public:
  using List = std::vector<Ref<Transform>>;

  // The position of list[i], or null when its object is gone; the same answer as
  // list[i].get() and its position() would give.
  const Vec3* positionAt(const List& list, std::size_t i);
  // The caller erased list[i]; the copy does the same.
  void erase(std::size_t i);
  // Drops the copies beyond the list's end.
  void truncate(std::size_t size);

 private:
  struct Entry : TransformWatch {
    explicit Entry(const Ref<Transform>& r);
    void moved() override { stale = true; }
    void gone() override { dead = true; }
    Ref<Transform> ref;
    Vec3 position;
    bool stale = true;
    bool dead = false;
  };
  // Made one after another as the list is first read, so that a scan walks them
  // nearly in order of address.
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
