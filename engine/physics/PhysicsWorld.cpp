/*
 * Mirrors the added colliders as Bullet collision objects and uses them for ray and sphere queries
 * and trigger contacts; no forces or motion are simulated. Adding a collider builds its body, and
 * later moves or shape changes put that body on a stale list. Steps and queries first call sync,
 * which works the list off, so they see current transforms. A step then compares the overlapping
 * pairs with those of the step before and tells both sides of each new pair.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {

namespace {

// The world constructed last. A world clears this only while it is still the one named, so an
// older world's end does not hide a newer one.
PhysicsWorld* currentWorld = nullptr;

// Longest ray Bullet is asked to trace: far beyond any map, short enough for floats.
constexpr float kFarthestRay = 1.0e6f;

// configure stores the body as the user pointer. The probe of a sphere query has none and so
// yields null.
PhysicsBody* bodyOf(const btCollisionObject* object) {
  return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

PhysicsBody* bodyOf(const btBroadphaseProxy* proxy) {
  return bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

bool acceptsForQuery(const PhysicsBody* body, int layerMask, bool hitTriggers) {
  if (!body || (body->trigger && !hitTriggers))
    return false;
  // The layer is read at query time, so a changed layer takes effect without a rebuild.
  return LayerMask::contains(layerMask, body->collider->gameObject().layer());
}

// Only pairs that can make a trigger contact reach the narrow phase: one side a
// trigger, one side part of a body, and not two parts of the same body.
struct TriggerPairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                               btBroadphaseProxy* proxy1) const override {
    const PhysicsBody* a = bodyOf(proxy0);
    const PhysicsBody* b = bodyOf(proxy1);
    if (!a || !b || (!a->trigger && !b->trigger))
      return false;
    if (!a->rigidbody && !b->rigidbody)
      return false;
    // Null stands for the static side: a static trigger against a body's collider differs and
    // passes, while two colliders of one body are equal and do not.
    return a->rigidbody != b->rigidbody;
  }
};

struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
  LayerRayCallback(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}
  // Filtering before the closest hit is chosen lets the ray go through a rejected collider and
  // find what lies behind it.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return acceptsForQuery(bodyOf(proxy), layerMask, hitTriggers);
  }
  int layerMask;
  bool hitTriggers;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(int mask, bool triggers, std::vector<Collider*>& into)
      : layerMask(mask), hitTriggers(triggers), found(into) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return acceptsForQuery(bodyOf(proxy), layerMask, hitTriggers);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // A positive distance means the surfaces are still apart; zero counts as touching.
    if (point.getDistance() > 0.0f)
      return 0;
    // One of the two is the probe, which has no body. A collider can yield many contact points,
    // hence the search before it is added.
    for (const btCollisionObjectWrapper* w : {a, b}) {
      PhysicsBody* body = bodyOf(w->getCollisionObject());
      if (body && std::find(found.begin(), found.end(), body->collider) == found.end())
        found.push_back(body->collider);
    }
    return 0;
  }
  int layerMask;
  bool hitTriggers;
  std::vector<Collider*>& found;
};

// The broad phase pairs boxes; a contact counts only where the shapes really meet.
bool shapesOverlap(const btPersistentManifold& manifold) {
  // Bullet also keeps contact points that are slightly apart, so having a manifold, or even a
  // point in it, is not enough.
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() <= 0.0f)
      return true;
  }
  return false;
}

// The smaller id goes into the upper half, so both orders give one key: ids 7 and 3 become 3 << 32
// | 7.
std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  if (a > b)
    std::swap(a, b);
  return static_cast<std::uint64_t>(a) << 32 | b;
}

bool takesPart(const Ref<Collider>& collider) {
  return collider && collider->inPhysicsWorld() && collider->isActiveAndEnabled();
}

}  // namespace

struct PhysicsWorld::Impl {
  // Holds Refs rather than pointers, since the hook of an earlier pair may destroy a collider of
  // this one.
  struct Entering {
    std::uint64_t key;
    Ref<Collider> a, b;
  };

  Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // New proxies find their pairs at the next step instead of one by one as they are
    // added: a run adds 1,750 pick-ups at once.
    broadphase.m_deferedcollide = true;
    // Static colliders rest; only bodies and colliders that moved get new bounds.
    world.setForceUpdateAllAabbs(false);
  }

  // The order of these members matters: the dispatcher and the world take the addresses of members
  // above them, and destruction in reverse ends the world first.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  TriggerPairFilter filter;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  // Bodies whose transform moved or whose shape must be built again since the
  // last sync, in no order; kept between steps so that a step allocates nothing.
  std::vector<PhysicsBody*> stale;
  std::vector<std::uint64_t> touching;  // sorted keys of the pairs overlapping at the last step
  std::uint32_t nextId = 1;
  bool bodiesChanged = false;

  void configure(PhysicsBody& body);
  void writePose(PhysicsBody& body);
  void rebuild(PhysicsBody& body);
  void sync();
  void queue(PhysicsBody& body);
  std::vector<Entering> collectEntering();
};

// Reads everything afresh from the collider. The body must be outside the Bullet world meanwhile,
// because its shape is replaced.
void PhysicsWorld::Impl::configure(PhysicsBody& body) {
  Collider& collider = *body.collider;
  body.rigidbody = collider.attachedRigidbody();
  body.trigger = collider.isTrigger();
  body.builtScale = collider.transform().lossyScale();
  // The old Bullet shape goes before the arrays it may point into are overwritten, and the new one
  // is built from the body's own copy, which lives as long as it does.
  body.object.setCollisionShape(nullptr);
  body.btShape.reset();
  body.shape = collider.shape(body.builtScale);
  body.btShape = BulletShapes::build(body.shape, body.mesh);
  body.object.setCollisionShape(body.btShape.get());
  body.object.setUserPointer(&body);
  int flags =
      body.rigidbody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (body.trigger)
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body.object.setCollisionFlags(flags);
  // Bullet's dispatcher skips a pair when both objects are inactive, so colliders of a body stay
  // awake. Static ones may sleep, as the pair filter demands a body on one side. Forcing matters
  // when a body is lost: the plain setter will not leave DISABLE_DEACTIVATION.
  body.object.forceActivationState(body.rigidbody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  body.needsRebuild = false;
  writePose(body);
}

// Uses builtScale, so configure must have stored it. Center (1, 0, 0) at scale 2 on an unrotated
// object at (5, 0, 0), without offset, lands at (7, 0, 0). The bounds in the broad phase are left
// to the caller.
void PhysicsWorld::Impl::writePose(PhysicsBody& body) {
  const Transform& t = body.collider->transform();
  Quat r = t.rotation();
  Vec3 center = t.position() +
                r * (Vec3::scale(body.collider->center(), body.builtScale) + body.shape.offset);
  body.object.setWorldTransform(btTransform(btQuaternion(r.x, r.y, r.z, r.w), toBullet(center)));
}

// A body is in the Bullet world exactly while it has a Bullet shape, so the test before configure
// concerns the old shape and the one after it the new. The id stays, so a pair that still overlaps
// at the next step is not reported as new.
void PhysicsWorld::Impl::rebuild(PhysicsBody& body) {
  if (body.btShape)
    world.removeCollisionObject(&body.object);
  configure(body);
  if (body.btShape)
    world.addCollisionObject(&body.object);
}

// The flag, shared with BodyWatch, keeps a body from being listed twice.
void PhysicsWorld::Impl::queue(PhysicsBody& body) {
  if (!body.queued) {
    body.queued = true;
    stale.push_back(&body);
  }
}

void PhysicsWorld::Impl::sync() {
  if (bodiesChanged) {
    // A Rigidbody came or went: any collider may have changed sides.
    bodiesChanged = false;
    for (auto& body : bodies) {
      // The stored pointer is only compared, not followed, so it may name a Rigidbody that is
      // gone.
      if (body->collider->attachedRigidbody() != body->rigidbody) {
        body->needsRebuild = true;
        queue(*body);
      }
    }
  }
  if (stale.empty())
    return;
  // In the order of the bodies, as a walk over all of them would meet these: the
  // broad phase's tree, and so the order of contacts, depends on it.
  std::sort(stale.begin(), stale.end(),
            [](const PhysicsBody* a, const PhysicsBody* b) { return a->index < b->index; });
  // By index: nothing below moves a transform, but a body queued meanwhile is taken too.
  for (std::size_t i = 0; i < stale.size(); ++i) {
    PhysicsBody& body = *stale[i];
    // Flags are cleared before the work, so a change made during it lists the body again instead
    // of being lost.
    const bool moved = body.moved;
    body.queued = false;
    body.moved = false;
    if (moved && body.collider->attachedRigidbody() != body.rigidbody)
      body.needsRebuild = true;
    // New scale needs new geometry; moving or turning needs only a new pose and bounds.
    if (moved && !(body.transform->lossyScale() == body.builtScale))
      body.needsRebuild = true;
    if (body.needsRebuild) {
      rebuild(body);
    } else if (moved) {
      writePose(body);
      if (body.btShape)
        world.updateSingleAabb(&body.object);
    }
  }
  stale.clear();
}

// Gathers the keys of all pairs overlapping now and returns those absent at the last step. A pair
// that parts drops out of the keys, so meeting again counts as entering again.
std::vector<PhysicsWorld::Impl::Entering> PhysicsWorld::Impl::collectEntering() {
  std::vector<std::uint64_t> now;
  std::vector<Entering> entering;
  int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (!shapesOverlap(manifold))
      continue;
    PhysicsBody* a = bodyOf(manifold.getBody0());
    PhysicsBody* b = bodyOf(manifold.getBody1());
    if (!a || !b)
      continue;
    std::uint64_t key = pairKey(a->id, b->id);
    now.push_back(key);
    // The second search catches a pair that shows up in more than one manifold in the same step.
    bool known = std::binary_search(touching.begin(), touching.end(), key) ||
                 std::any_of(entering.begin(), entering.end(),
                             [key](const Entering& e) { return e.key == key; });
    if (!known)
      entering.push_back({key, a->ref, b->ref});
  }
  // The next step's binary search relies on this order.
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  touching.swap(now);
  return entering;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  currentWorld = this;
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& body : impl_->bodies) {
    // Bullet holds bare pointers to these objects, so they leave its world before the bodies are
    // freed.
    if (body->btShape)
      impl_->world.removeCollisionObject(&body->object);
    // Surviving colliders must forget their body, or their own removal later would follow a
    // dangling pointer.
    if (body->ref)
      body->collider->body_ = nullptr;
  }
  impl_->bodies.clear();
  if (currentWorld == this)
    currentWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::current() {
  return currentWorld;
}

void PhysicsWorld::registerComponents(ComponentRegistry& registry) {
  registry.add<BoxCollider>();
  registry.add<SphereCollider>();
  registry.add<CapsuleCollider>();
  registry.add<TerrainCollider>();
  registry.add<MeshCollider>();
  registry.add<Rigidbody>();
}

void PhysicsWorld::add(Collider& collider) {
  if (collider.body_)
    return;
  // Allocated on its own because Bullet, the stale list and the collider keep its address, which
  // must not change when the bodies vector grows.
  auto body = std::make_unique<PhysicsBody>(impl_->stale);
  body->collider = &collider;
  body->transform = &collider.transform();
  body->watch.watch(collider.transform());
  body->ref = Ref<Collider>(collider);
  // A collider that is disabled and enabled again gets a new id, so an overlap it is still in
  // counts as entering once more.
  body->id = impl_->nextId++;
  // Shape and pose come first, since Bullet computes the bounds from them when the object is
  // added.
  impl_->configure(*body);
  if (body->btShape)
    impl_->world.addCollisionObject(&body->object);
  body->index = impl_->bodies.size();
  collider.body_ = body.get();
  impl_->bodies.push_back(std::move(body));
}

void PhysicsWorld::remove(Collider& collider) {
  PhysicsBody* body = collider.body_;
  if (!body)
    return;
  if (body->btShape)
    impl_->world.removeCollisionObject(&body->object);
  collider.body_ = nullptr;
  // The body is freed below, and sync would otherwise follow a dead pointer.
  if (body->queued)
    std::erase(impl_->stale, body);
  auto& bodies = impl_->bodies;
  std::size_t index = body->index;
  // The last body fills the gap, so nothing else shifts: removing index 1 of 5 moves the body at 4
  // to 1. Removing the last one swaps it with itself.
  std::swap(bodies[index], bodies.back());
  bodies[index]->index = index;
  bodies.pop_back();
}

// Only marks the body; the rebuild waits for the next sync, so several setters in a row cost one
// rebuild.
void PhysicsWorld::refresh(Collider& collider) {
  if (collider.body_) {
    collider.body_->needsRebuild = true;
    impl_->queue(*collider.body_);
  }
}

void PhysicsWorld::bodiesChanged() {
  impl_->bodiesChanged = true;
}

std::size_t PhysicsWorld::colliderCount() const {
  return impl_->bodies.size();
}

void PhysicsWorld::physicsStep(float /*step*/) {
  // Overlaps are tested at the current poses alone: a collider that jumps right past a trigger
  // between two steps does not enter it.
  impl_->sync();
  // The collision step without its walk over every object's bounds: sync has
  // brought the bounds of whatever moved up to date, and the rest rest.
  btCollisionWorld& world = impl_->world;
  // Must precede the dispatch, which works through the pairs found here.
  world.computeOverlappingPairs();
  impl_->dispatcher.dispatchAllCollisionPairs(world.getBroadphase()->getOverlappingPairCache(),
                                              world.getDispatchInfo(), &impl_->dispatcher);
  // The list is complete before the first hook runs, because hooks may query or change the world
  // and with it Bullet's manifolds.
  for (const Impl::Entering& pair : impl_->collectEntering()) {
    // A contact hook may destroy or deactivate colliders of this pair or of later
    // ones: a pair starts only while both sides take part, and a side that left
    // hears nothing more (the other side, still alive until the frame ends, does).
    if (!takesPart(pair.a) || !takesPart(pair.b))
      continue;
    notifyContact(*pair.a, *pair.b);
    if (takesPart(pair.b) && pair.a)
      notifyContact(*pair.b, *pair.a);
  }
}

// Calls the hooks on the collider's own object and, if its Rigidbody sits on another object, there
// too.
void PhysicsWorld::notifyContact(Collider& self, Collider& other) {
  std::vector<Ref<GameObject>> objects{Ref<GameObject>(self.gameObject())};
  Rigidbody* body = self.attachedRigidbody();
  if (body && &body->gameObject() != &self.gameObject())
    objects.emplace_back(body->gameObject());
  Ref<Collider> otherRef(other);
  for (const Ref<GameObject>& object : objects) {
    if (!object)
      continue;
    // A copy, since a hook may add or remove components while the loop runs.
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components())
      components.emplace_back(c.get());
    for (const Ref<Component>& component : components) {
      // The hooks receive a plain reference to the other collider, so the calls end as soon as it
      // is destroyed.
      if (!otherRef)
        return;
      if (!component || !component->isActiveAndEnabled())
        continue;
      // One failing hook is logged and the remaining components still hear of the contact.
      try {
        component->onTriggerEnter(other);
      } catch (const std::exception& e) {
        Log::error(component->typeName(), ".onTriggerEnter on \"", object->name(),
                   "\" failed: ", e.what());
      }
    }
  }
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                           bool hitTriggers, RaycastHit* hit) {
  float length = direction.length();
  // A direction too short to normalise hits nothing. Written this way, the distance test also
  // turns away NaN.
  if (length < 1e-6f || !(maxDistance > 0.0f))
    return false;
  impl_->sync();
  // The default distance is infinite, which would give end points that are not finite.
  float reach = std::min(maxDistance, kFarthestRay);
  btVector3 from = toBullet(origin);
  // The direction need not have unit length: (0, 0, 5) with a reach of 10 ends 10 units ahead.
  btVector3 to = toBullet(origin + direction / length * reach);
  LayerRayCallback callback(from, to, layerMask, hitTriggers);
  impl_->world.rayTest(from, to, callback);
  if (!callback.hasHit())
    return false;
  if (hit) {
    // Not null, as the callback has already rejected objects without a body.
    PhysicsBody* body = bodyOf(callback.m_collisionObject);
    hit->point = fromBullet(callback.m_hitPointWorld);
    hit->normal = fromBullet(callback.m_hitNormalWorld).normalized();
    // The fraction runs along the traced ray: 0.25 of a reach of 20 is 5 units.
    hit->distance = callback.m_closestHitFraction * reach;
    hit->collider = body->ref;
    hit->gameObject = Ref<GameObject>(body->collider->gameObject());
  }
  return true;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, int layerMask,
                                                   bool hitTriggers) {
  std::vector<Collider*> found;
  overlapSphere(center, radius, layerMask, hitTriggers, found);
  return found;
}

void PhysicsWorld::overlapSphere(Vec3 center, float radius, int layerMask, bool hitTriggers,
                                 std::vector<Collider*>& found) {
  found.clear();
  impl_->sync();
  // A negative radius is treated as zero. The shape is declared before the probe that points to
  // it, so it outlives it.
  btSphereShape sphere(std::max(radius, 0.0f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(center)));
  OverlapCallback callback(layerMask, hitTriggers, found);
  // The probe is never added to the world, so it cannot show up in rays or trigger contacts.
  impl_->world.contactTest(&probe, callback);
}

}  // namespace engine
