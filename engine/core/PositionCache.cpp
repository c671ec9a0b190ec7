/*
 * Entry i mirrors list[i]: its transform watch marks the copy stale or dead, and a stale position
 * is read again on the next request.
 */
#include "engine/core/PositionCache.h"

namespace engine {

PositionCache::Entry::Entry(const Ref<Transform>& r) : ref(r) {
  if (Transform* t = ref.get())
    watch(*t);
  else
    dead = true;
}

const Vec3* PositionCache::positionAt(const List& list, std::size_t i) {
  if (i >= entries_.size())
    entries_.resize(i + 1);
  std::unique_ptr<Entry>& entry = entries_[i];
  // If the caller erases A from [A, B] without calling erase(), entry 0 still holds A, differs
  // from B and is rebuilt.
  if (!entry || !entry->ref.isSameAs(list[i]))
    entry = std::make_unique<Entry>(list[i]);
  if (entry->dead)
    return nullptr;
  if (entry->stale) {
    entry->position = entry->ref->position();
    entry->stale = false;
    entry->rearm();
  }
  return &entry->position;
}

void PositionCache::erase(std::size_t i) {
  if (i < entries_.size())
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
}

void PositionCache::truncate(std::size_t size) {
  if (size < entries_.size())
    entries_.resize(size);
}

}  // namespace engine
