/*
 * Makes Animator known to the component registry, the one component added here.
 */
#include "engine/anim/AnimationModule.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void AnimationModule::registerComponents(ComponentRegistry& registry) {
  registry.add<Animator>();
}

}  // namespace engine
