/*
 * Compares a PositionCache with the list of transform references it serves, while a seeded run of
 * 400 random changes moves, reparents, destroys, replaces, erases and swaps entries. At each scan
 * every entry is read both through the cache and directly, and the two must match exactly, empty
 * references included.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/PositionCache.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

class PositionCaches : public ::testing::Test {
 protected:
  // Every entry as the cache gives it, against the list read directly.
  void expectSameAsTheList() {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Vec3* cached = cache.positionAt(list, i);
      Transform* t = list[i].get();
      ASSERT_EQ(cached != nullptr, t != nullptr) << "entry " << i << " after step " << step;
      if (t) {
        ASSERT_EQ(*cached, t->position()) << "entry " << i << " after step " << step;
      }
    }
    // The list may have shrunk since the last scan, so the cache is told its current length.
    cache.truncate(list.size());
  }

  Engine engine;
  PositionCache cache;
  PositionCache::List list;
  int step = 0;
};

}  // namespace

// A long run of the changes a list and its objects go through, the cache checked
// against the list after each one.
TEST_F(PositionCaches, AgreeWithTheListThroughEveryKindOfChange) {
  std::vector<GameObject*> parents{&GameObject::create("p0"), &GameObject::create("p1")};
  // Held as Ref because objects die during the run; the parents are not destroyed, so plain
  // pointers will do for them.
  std::vector<Ref<GameObject>> objects;
  for (int i = 0; i < 24; ++i) {
    GameObject& o = GameObject::create("o", &parents[i % 2]->transform());
    o.transform().setLocalPosition({float(i), 0, 0});
    objects.emplace_back(o);
    list.emplace_back(o.transform());
  }
  std::uint32_t seed = 12345;
  // Yields 0 to n - 1, so n must not be 0. The fixed seed repeats the same run each time, the
  // unsigned arithmetic wraps, and the shift drops the low bits, which vary least in such a
  // generator.
  auto next = [&](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  // Gives null after eight draws that all hit destroyed objects, which is why the cases test o.
  auto some = [&]() -> GameObject* {
    for (int tries = 0; tries < 8; ++tries) {
      if (GameObject* o = objects[next(static_cast<std::uint32_t>(objects.size()))].get())
        return o;
    }
    return nullptr;
  };
  expectSameAsTheList();
  for (step = 0; step < 400; ++step) {
    GameObject* o = some();
    switch (next(9)) {
      case 0:
        if (o)
          o->transform().setLocalPosition({float(next(50)), float(next(50)), 0});
        break;
      case 1:
        parents[next(2)]->transform().setPosition({float(next(9)), 0, float(next(9))});
        break;
      case 2:
        parents[next(2)]->transform().setLocalEulerAngles({0, float(next(360)), 0});
        break;
      case 3:
        if (o)
          o->transform().setParent(&parents[next(2)]->transform());
        break;
      case 4:
        if (o && next(3) == 0) {
          GameObject::destroy(*o);
          // The frame's end makes the destroy take effect, so the object's references in the list
          // read empty at the next scan.
          engine.runFrames(1);
        }
        break;
      case 5:
        if (!list.empty() && o)
          list[next(static_cast<std::uint32_t>(list.size()))] = o->transform();
        break;
      case 6:
        if (!list.empty()) {
          std::size_t at = next(static_cast<std::uint32_t>(list.size()));
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
          if (next(2) == 0)
            cache.erase(at);  // told, as the magnet does; untold, the cache must see it
        }
        break;
      case 7: {
        GameObject& fresh = GameObject::create("new", &parents[next(2)]->transform());
        fresh.transform().setLocalPosition({0, float(next(20)), 0});
        objects.emplace_back(fresh);
        list.emplace_back(fresh.transform());
        break;
      }
      case 8:
        if (list.size() > 1)
          std::swap(list[0], list[list.size() - 1]);
        break;
    }
    if (next(3) != 0)  // sometimes two changes with no scan between
      expectSameAsTheList();
    // A failed ASSERT_ leaves only the helper it is in, so the loop has to stop itself.
    if (HasFatalFailure())
      return;
  }
}
