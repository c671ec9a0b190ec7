/*
 * Links each watch into a list headed in its transform, which walks it when the pose goes stale or
 * the object dies.
 */
#include "engine/core/TransformWatch.h"

#include "engine/core/Transform.h"

namespace engine {

TransformWatch::~TransformWatch() {
  unwatch();
}

void TransformWatch::watch(const Transform& transform) {
  if (watched_ == &transform)
    return;
  unwatch();
  watched_ = &transform;
  next_ = transform.watches_;
  transform.watches_ = this;
  // A transform that is already stale reports no further change, so its pose is computed now.
  rearm();
}

void TransformWatch::rearm() const {
  if (watched_)
    watched_->refreshWorld();
}

void TransformWatch::unwatch() {
  if (!watched_)
    return;
  // Walks the links themselves, so the first watch is removed like any other.
  for (TransformWatch** link = &watched_->watches_; *link; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
  watched_ = nullptr;
  next_ = nullptr;
}

}  // namespace engine
