#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {

class GameObject;
class TransformWatch;

// Position, rotation and scale of an object and its place in the hierarchy.
// Every object has exactly one; it lives and dies with its object.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Transform* parent() const { return parent_; }
  // Keeping the world pose recomputes the local values under the new parent.
  void setParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();
  // "All/weapon/weapon": names of descendants, one per level, inactive ones included.
  Transform* find(std::string_view path) const;
  // The same, for a part a scene must have: throws, naming this object and the path.
  Transform& findRequired(std::string_view path) const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const {
    refreshWorld();
    return worldRotation_;
  }
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const {
    refreshWorld();
    return worldScale_;
  }
  void setPositionAndRotation(Vec3 world, Quat rotation);

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }

  void lookAt(Vec3 worldPoint, Vec3 worldUp = Vec3::up());
  void lookAt(const Transform& target, Vec3 worldUp = Vec3::up()) {
    lookAt(target.position(), worldUp);
  }
  void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
  void rotate(Vec3 localEulerDegrees) {
    setLocalRotation(localRotation_ * Quat::euler(localEulerDegrees));
  }

  const Mat4& localToWorldMatrix() const {
    refreshWorld();
    return worldMatrix_;
  }
  const Mat4& worldToLocalMatrix() const;
  Vec3 transformPoint(Vec3 local) const { return localToWorldMatrix().transformPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

  // Changes whenever this transform or one above it has moved or been re-parented
  // since the last time it was read.
  unsigned long long version() const {
    // A reading counts as a read of the pose: the next change must show.
    refreshWorld();
    return version_;
  }

 private:
  friend class World;
  friend class TransformWatch;
  void touch();
  void markWorldChanged();
  void refreshWorld() const {
    if (worldChanged_)
      recomputeWorld();
  }
  void recomputeWorld() const;
  void detachFromParent();
  // Tells the watches that the object is destroyed, and ends them.
  void endWatches();

  // What every frame reads comes first and together (the renderers and the
  // physics read thousands of transforms a frame).
  GameObject* owner_;
  Transform* parent_ = nullptr;
  // The world pose as last computed. Stale while worldChanged_ is set; a stale
  // transform has only stale descendants, so a change stops spreading down at
  // the first one already stale.
  mutable bool worldChanged_ = true;
  mutable bool inverseValid_ = false;
  unsigned long long version_ = 0;
  mutable TransformWatch* watches_ = nullptr;  // told of every change of the world pose
  mutable Mat4 worldMatrix_;
  mutable Vec3 worldScale_{1, 1, 1};
  mutable Quat worldRotation_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  std::vector<Transform*> children_;
  mutable Mat4 worldInverse_;
};

}  // namespace engine
