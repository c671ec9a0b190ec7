/*
 * Enters this folder's components and render features in the two registries handed in, so that
 * both can be created by name.
 */
#include "game/effects/EffectsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RendererFeatureRegistry.h"
#include "game/effects/BlurBackground.h"
#include "game/effects/BoundBox.h"
#include "game/effects/GameControl.h"
#include "game/effects/MorvikGrab.h"
#include "game/effects/ParallaxLayer.h"
#include "game/effects/SceneryScatter.h"
#include "game/effects/VolumeCloud.h"
#include "game/effects/roution.h"

void RegisterEffectsComponents(engine::ComponentRegistry& registry,
                               engine::RendererFeatureRegistry& features) {
  // Components and features need separate registries: a component lives on a scene object, while
  // the pipeline drives a feature through create and addRenderPasses.
  registry.add<SceneryScatter>();
  registry.add<BoundBox>();
  registry.add<GameControl>();
  registry.add<roution>();
  registry.add<BlurBackground>();
  registry.add<ParallaxLayer>();
  // The render features that the pipeline settings name.
  features.add<VolumeCloud>();
  features.add<MorvikGrab>();
}
