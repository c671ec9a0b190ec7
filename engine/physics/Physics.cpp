/*
 * Static front for the current physics world: each query looks the world up anew and passes its
 * arguments on, or reports nothing found when there is no world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                      bool hitTriggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world && world->raycast(origin, direction, maxDistance, layerMask, hitTriggers, nullptr);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, bool hitTriggers) {
  // Reset before the world is looked up, so a miss leaves an empty hit instead of the result of an
  // earlier ray.
  hit = RaycastHit{};
  PhysicsWorld* world = PhysicsWorld::current();
  return world && world->raycast(origin, direction, maxDistance, layerMask, hitTriggers, &hit);
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, int layerMask,
                                              bool hitTriggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  if (!world)
    return {};
  return world->overlapSphere(center, radius, layerMask, hitTriggers);
}

void Physics::overlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, int layerMask,
                            bool hitTriggers) {
  // Emptied here as well as in the world, because without a world nobody else would remove the
  // last query's colliders.
  found.clear();
  if (PhysicsWorld* world = PhysicsWorld::current())
    world->overlapSphere(center, radius, layerMask, hitTriggers, found);
}

}  // namespace engine
