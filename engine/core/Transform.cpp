/*
 * Keeps each object's local pose and its links to parent and children, and derives the world pose
 * from them on demand. Setters write local values and call touch, which marks this transform and
 * its descendants stale, stamps them with a new version and tells their watches. The next read
 * goes through refreshWorld, which recomputes the stale ancestors first and clears the mark.
 * setParent also moves the object between the world's root lists and its parents' child lists, so
 * that it stands in one of them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TransformWatch.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// A zero divisor gives 0 instead of infinity, for parents scaled flat: (2, 4, 6) by (2, 0, 3)
// gives (1, 0, 2).
Vec3 divide(Vec3 a, Vec3 b) {
  auto safe = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Transform::~Transform() {
  endWatches();
}

void Transform::endWatches() {
  // Each watch is unlinked before gone() runs and the head is read afresh each round, so gone()
  // may destroy its watch or point it at another transform.
  while (TransformWatch* w = watches_) {
    watches_ = w->next_;
    w->watched_ = nullptr;
    w->next_ = nullptr;
    w->gone();
  }
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_)
    return;
  // A cycle would make the upward walks in root and isChildOf endless.
  if (newParent && (newParent == this || newParent->isChildOf(*this))) {
    throw std::logic_error("cannot parent \"" + owner_->name() + "\" under its own descendant");
  }
  // Read before any link changes: afterwards these would be computed under the new parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  World& world = owner_->world();
  Scene* scene = owner_->scene();
  if (parent_) {
    detachFromParent();
  } else {
    world.removeRoot(*owner_);
  }
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(this);
  } else {
    // A child that becomes a root keeps the scene read before the detach, or joins the active
    // scene if there was none.
    world.setRootOf(*owner_, scene ? scene : &world.activeScene());
  }
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    // Scale is divided per axis, leaving rotation out: a world scale of 2 under a parent of scale
    // 4 gives a local scale of 0.5.
    localScale_ = newParent ? divide(worldScale, newParent->lossyScale()) : worldScale;
  }
  // When the world pose is not kept, no setter has run, and this alone marks the new pose stale.
  touch();
  // The new parent may be active where the old one was not, or the reverse; enable and disable
  // hooks can run here, so the links must be final by now.
  world.refreshActive(*owner_);
}

// Leaves the object in no list at all; the caller must give it a parent or make it a root.
void Transform::detachFromParent() {
  if (!parent_)
    return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("child index " + std::to_string(index) + " out of range for \"" +
                            owner_->name() + "\"");
  }
  return children_[index];
}

int Transform::siblingIndex() const {
  if (!parent_) {
    Scene* scene = owner_->scene();
    if (!scene)
      return 0;
    const auto& roots = scene->rootObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), owner_) - roots.begin());
  }
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// Roots are left in place; only the order under a parent changes.
void Transform::setSiblingIndex(int index) {
  if (!parent_)
    return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal: among 4 siblings the size is now 3, so an index of 10 puts this one
  // last and -1 puts it first.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::setAsLastSibling() {
  // Far beyond any real child count; the clamp turns it into the end.
  setSiblingIndex(1 << 30);
}
void Transform::setAsFirstSibling() {
  setSiblingIndex(0);
}

bool Transform::isChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor)
      return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_)
    t = t->parent_;
  return *t;
}

// An empty path gives this transform. At each level the first child with the name is taken for
// good: if the rest of the path is missing below it, a later sibling of the same name is not
// tried.
Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* c : current->children_) {
      if (c->owner_->name() == segment) {
        next = c;
        break;
      }
    }
    if (!next)
      return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

Transform& Transform::findRequired(std::string_view path) const {
  Transform* child = find(path);
  if (!child)
    throw std::runtime_error("\"" + owner_->name() + "\" has no child \"" + std::string(path) +
                             "\"");
  return *child;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}

void Transform::setLocalRotation(Quat q) {
  // Normalized so that repeated small rotations do not let the length drift.
  localRotation_ = q.normalized();
  touch();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touch();
}

void Transform::recomputeWorld() const {
  Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // The parent's cached values are read directly below, so they must be fresh first; this climbs
    // until it meets an ancestor that is up to date.
    parent_->refreshWorld();
    worldMatrix_ = parent_->worldMatrix_ * local;
    worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
    worldScale_ = Vec3::scale(parent_->worldScale_, localScale_);
  } else {
    worldMatrix_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  // The inverse is only marked invalid, since many transforms are never asked for it;
  // worldToLocalMatrix computes it when needed.
  inverseValid_ = false;
  worldChanged_ = false;
}

const Mat4& Transform::worldToLocalMatrix() const {
  refreshWorld();
  if (!inverseValid_) {
    worldInverse_ = worldMatrix_.inverse();
    inverseValid_ = true;
  }
  return worldInverse_;
}

Vec3 Transform::position() const {
  // Needs only the parent's matrix, so this transform's own pose stays stale if it was.
  return parent_ ? parent_->localToWorldMatrix().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
  touch();
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return worldToLocalMatrix().transformPoint(world);
}

void Transform::setRotation(Quat world) {
  // World rotation is parent times local, so local is the parent's inverse times world: 120
  // degrees about y under a parent turned 90 gives 30.
  localRotation_ =
      parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized();
  touch();
}

void Transform::setPositionAndRotation(Vec3 world, Quat rot) {
  setPosition(world);
  setRotation(rot);
}

void Transform::lookAt(Vec3 worldPoint, Vec3 worldUp) {
  Vec3 dir = worldPoint - position();
  // Closer than about a millionth of a unit there is no usable direction, and the rotation stays
  // as it is.
  if (dir.sqrLength() < 1e-12f)
    return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::touch() {
  markWorldChanged();
}

void Transform::markWorldChanged() {
  // A stale transform has only stale descendants and has not been read since it
  // went stale, so its stamp still differs from any reading.
  if (worldChanged_)
    return;
  // One counter for every transform, so that no stamp is ever handed out twice.
  static unsigned long long lastStamp = 0;
  worldChanged_ = true;
  version_ = ++lastStamp;
  // The next link is read after moved() returns, which is why moved() must not start or end a
  // watch.
  for (TransformWatch* w = watches_; w; w = w->next_)
    w->moved();
  for (Transform* child : children_)
    child->markWorldChanged();
}

// A transform has no flag of its own and shares its object's. The pointer must not be null.
const Liveness& livenessOf(const Transform* transform) {
  return transform->gameObject().liveness();
}

}  // namespace engine
