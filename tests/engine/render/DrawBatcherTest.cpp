#include "engine/render/DrawBatcher.h"

#include <gtest/gtest.h>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/LiveList.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderModule.h"
#include "engine/setup/EngineSetup.h"

namespace {

using namespace engine;

TEST(DrawBatcher, RenderersSharingMeshAndMaterialAreOneBatch) {
  auto engine = createEngine({});
  auto mesh = MeshFactory::sphere(0.5f);
  auto material = std::make_shared<Material>();
  auto glass = std::make_shared<Material>();
  glass->setTransparent(true);
  std::vector<MeshRenderer*> renderers;
  for (int i = 0; i < 50; ++i) {
    auto& r = GameObject::create("Item").addComponent<MeshRenderer>();
    r.setMesh(mesh);
    r.setSharedMaterial(i < 40 ? material : glass);
    r.transform().setPosition({static_cast<float>(i), 0, 0});
    renderers.push_back(&r);
  }
  renderers[3]->material().setColor(Color{1, 0, 0, 1});  // its own copy leaves the batch
  renderers[5]->gameObject().setActive(false);

  auto batches = DrawBatcher::build(LiveList<MeshRenderer>::items());
  ASSERT_EQ(batches.opaque.size(), 2u);
  EXPECT_EQ(batches.opaque[0].transforms.size(), 38u);
  EXPECT_EQ(batches.opaque[1].transforms.size(), 1u);
  EXPECT_FLOAT_EQ(batches.opaque[1].transforms[0].at(0, 3), 3.0f);
  ASSERT_EQ(batches.transparent.size(), 1u);
  EXPECT_EQ(batches.transparent[0].transforms.size(), 10u);
}

TEST(DrawBatcher, CopiesOfATemplateShareOneInstancedDraw) {
  auto engine = createEngine({});
  Json item = Json::parse(R"({"name": "Stone", "components": [{"type": "MeshRenderer",
      "mesh": {"shape": "cylinder", "radius": 0.4, "height": 0.2},
      "material": {"shader": "Lit", "color": [0.3, 0.9, 0.6, 1]}}]})");
  for (int i = 0; i < 1750; ++i)
    Resources::instantiateDescription(item);
  GameObject& original = Resources::instantiateDescription(item);
  Resources::instantiate(original);  // a copy of a live object keeps the sharing
  engine->runFrames(1);
  auto& device = static_cast<NullGraphicsDevice&>(engine->module<RenderModule>()->device());
  EXPECT_EQ(device.stats().batches, 0) << "no camera, nothing drawn";

  auto batches = DrawBatcher::build(LiveList<MeshRenderer>::items());
  ASSERT_EQ(batches.opaque.size(), 1u);
  EXPECT_EQ(batches.opaque[0].transforms.size(), 1752u);
  EXPECT_FLOAT_EQ(batches.opaque[0].material->color().g, 0.9f);
}

}  // namespace
