/*
 * Adds AssetBundleManager, EffectMgr1 and MonoModule to the given registry; another component type
 * needs its own line here.
 */
#include "game/extras/ExtrasComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/extras/AssetBundleManager.h"
#include "game/extras/EffectMgr1.h"
#include "game/extras/MonoModule.h"

void RegisterExtrasComponents(engine::ComponentRegistry& registry) {
  registry.add<AssetBundleManager>();
  registry.add<EffectMgr1>();
  registry.add<MonoModule>();
}
