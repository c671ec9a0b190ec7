#pragma once

namespace engine {

class Transform;

// Hears of every change to the world pose of one transform (it, or one above it,
// moved, turned, was scaled or re-parented), so that a cache of poses refreshes
// only the ones that moved instead of reading every transform.
//
// A change is told when the pose goes stale, which it stays until the pose is next
// computed: a watcher must call rearm() (or read the transform's matrix, rotation or
// scale) whenever it refreshes its copy, or later changes may go untold. Reading a
// child's position() computes only its parent's pose.
class TransformWatch {
 public:
  TransformWatch() = default;
  virtual ~TransformWatch();
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;

  // Watches `transform` from now on, reading its pose (see above).
  void watch(const Transform& transform);
  void unwatch();
  const Transform* watched() const { return watched_; }
  // Computes the watched pose, so that its next change is told.
  void rearm() const;

 protected:
  // Told in the middle of the change: it may note it, but not change a transform
  // or a watch.
  virtual void moved() = 0;
  // The watched object is destroyed and the watch has ended.
  virtual void gone() {}

 private:
  friend class Transform;
  const Transform* watched_ = nullptr;
  TransformWatch* next_ = nullptr;  // the next watch of the same transform
};

}  // namespace engine
