/*
 * Builds draw batches from the list of live mesh renderers and counts what ends up in them.
 * Renderers that share mesh and material collapse into one batch with a transform each, with
 * opaque and transparent batches kept apart. Given a view, the builder also leaves out what the
 * frustum misses, picks coarser meshes and trims terrain to index ranges. The engine has to exist
 * first, since renderers are found through the shared live list and not passed in by the tests.
 */
#include "engine/render/DrawBatcher.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/math/Heightfield.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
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
    // Forty renderers take the opaque material and ten the transparent one, all pointing at the
    // same two objects, which is what lets them be grouped.
    r.setSharedMaterial(i < 40 ? material : glass);
    r.transform().setPosition({static_cast<float>(i), 0, 0});
    renderers.push_back(&r);
  }
  // Asking for material() rather than the shared one gives this renderer a private copy, so the
  // colour change does not reach the others.
  renderers[3]->material().setColor(Color{1, 0, 0, 1});  // its own copy leaves the batch
  renderers[5]->gameObject().setActive(false);

  auto batches = DrawBatcher::build(LiveList<MeshRenderer>::items());
  ASSERT_EQ(batches.opaque.size(), 2u);
  // 40 opaque renderers less number 3, which has its own material, and number 5, which is
  // inactive, leave 38.
  EXPECT_EQ(batches.opaque[0].transforms.size(), 38u);
  EXPECT_EQ(batches.opaque[1].transforms.size(), 1u);
  // Row 0, column 3 of the transform is the x translation; 3 proves that the single batch belongs
  // to renderer 3.
  EXPECT_FLOAT_EQ(batches.opaque[1].transforms[0].at(0, 3), 3.0f);
  ASSERT_EQ(batches.transparent.size(), 1u);
  EXPECT_EQ(batches.transparent[0].transforms.size(), 10u);
}

TEST(DrawBatcher, CopiesOfATemplateShareOneInstancedDraw) {
  auto engine = createEngine({});
  Json item = Json::parse(R"({"name": "Stone", "components": [{"type": "MeshRenderer",
      "mesh": {"shape": "cylinder", "radius": 0.4, "height": 0.2},
      "material": {"shader": "Lit", "color": [0.3, 0.9, 0.6, 1]}}]})");
  // Each pass instantiates from the same parsed description. Equal descriptions must lead to the
  // same mesh and material objects, or every stone would become its own batch.
  for (int i = 0; i < 1750; ++i)
    Resources::instantiateDescription(item);
  GameObject& original = Resources::instantiateDescription(item);
  Resources::instantiate(original);  // a copy of a live object keeps the sharing
  engine->runFrames(1);
  auto& device = static_cast<NullGraphicsDevice&>(engine->module<RenderModule>()->device());
  EXPECT_EQ(device.stats().batches, 0) << "no camera, nothing drawn";

  auto batches = DrawBatcher::build(LiveList<MeshRenderer>::items());
  ASSERT_EQ(batches.opaque.size(), 1u);
  // 1750 from the loop, the original and its copy make 1752.
  EXPECT_EQ(batches.opaque[0].transforms.size(), 1752u);
  EXPECT_FLOAT_EQ(batches.opaque[0].material->color().g, 0.9f);
}

TEST(DrawBatcher, CameraViewDropsHiddenObjectsAndTerrainPartsAndCoarsensSmallOnes) {
  auto engine = createEngine({});
  auto& cameraObject = GameObject::create("Camera");
  auto& camera = cameraObject.addComponent<Camera>();
  cameraObject.transform().setPosition({0, 50, -300});
  // Projection times view takes world positions straight to clip space, so the frustum can be
  // tested against world bounds. The aspect is that of a 540 x 960 portrait screen, hence a narrow
  // field sideways.
  Frustum frustum(camera.projectionMatrix(540.0f / 960.0f) * camera.viewMatrix());
  DrawBatcher::View view{&frustum, cameraObject.transform().position(), 831.0f};

  auto gem = MeshFactory::sphere(1.0f, 24, 16);
  // The factory attaches a coarser version to the mesh itself; the builder swaps it in for distant
  // objects, and the test later recognises it by its address.
  ASSERT_NE(gem->coarse, nullptr);
  EXPECT_LT(gem->coarse->triangleCount(), gem->triangleCount() / 4);
  auto place = [&](Vec3 at) {
    auto& r = GameObject::create("Gem").addComponent<MeshRenderer>();
    r.setMesh(gem);
    r.transform().setPosition(at);
  };
  place({0, 50, -280});    // 20 units ahead: about 40 pixels wide, full detail
  place({0, 50, 200});     // 500 units ahead: a couple of pixels, coarse
  place({0, 50, -400});    // behind the camera
  place({400, 50, -200});  // far to the side of a narrow portrait view

  Heightfield::Params params;
  auto& ground = GameObject::create("Terrain").addComponent<MeshRenderer>();
  ground.setMesh(MeshFactory::terrain(Heightfield(params)));
  // 128 / 16 = 8 chunks a side, so 8 * 8 = 64 parts.
  ASSERT_EQ(ground.mesh()->parts.size(), 64u);  // 128 cells a side in chunks of 16

  auto batches = DrawBatcher::build(LiveList<MeshRenderer>::items(), &view);
  // Of four gems two are culled, and the two left use different meshes and so cannot share a
  // batch; the terrain is the third. The checks below rely on the batches coming in the order the
  // objects were created.
  ASSERT_EQ(batches.opaque.size(), 3u);
  EXPECT_EQ(batches.opaque[0].mesh, gem.get());
  EXPECT_EQ(batches.opaque[0].transforms.size(), 1u);
  EXPECT_EQ(batches.opaque[1].mesh, gem->coarse.get());
  EXPECT_EQ(batches.opaque[1].transforms.size(), 1u);
  const auto& terrain = batches.opaque[2];
  std::uint32_t drawn = 0;
  // Each range is a first index and an index count. Their sum is what would be drawn, and it must
  // be some of the terrain but under three quarters of it.
  for (const auto& [first, count] : terrain.ranges)
    drawn += count;
  EXPECT_GT(drawn, 0u);
  EXPECT_LT(drawn, ground.mesh()->indices.size() * 3 / 4) << "parts beside and behind are skipped";
}

// Renderers keep their world bounds between frames; every way an object's place
// or its mesh can change must reach them, or it is culled where it no longer is.
TEST(DrawBatcher, KeptBoundsFollowEveryChangeToTheObjectAndItsMesh) {
  auto engine = createEngine({});
  auto& cameraObject = GameObject::create("Camera");
  auto& camera = cameraObject.addComponent<Camera>();
  cameraObject.transform().setPosition({0, 50, -300});
  Frustum frustum(camera.projectionMatrix(540.0f / 960.0f) * camera.viewMatrix());
  DrawBatcher::View view{&frustum, cameraObject.transform().position(), 831.0f};

  auto& near = GameObject::create("Near");
  near.transform().setPosition({0, 50, -280});
  auto& aside = GameObject::create("Aside");
  aside.transform().setPosition({800, 50, -200});
  auto gem = MeshFactory::sphere(1.0f, 8, 6);
  auto& r = GameObject::create("Gem", &near.transform()).addComponent<MeshRenderer>();
  r.setMesh(gem);
  // The same object is filled again on every call, so a build must also drop what the previous one
  // left in it.
  DrawBatcher::Batches batches;
  auto drawn = [&] {
    DrawBatcher::build(LiveList<MeshRenderer>::items(), &view, batches);
    // The scene has a single renderer, so any opaque batch at all means that the gem was judged
    // visible.
    return !batches.opaque.empty();
  };
  // One change to the scene and whether the gem should be visible after it. Steps build on one
  // another, so their order matters: each starts from the position, parent, scale and mesh the
  // earlier ones left.
  struct Step {
    const char* change;
    std::function<void()> apply;
    bool seen;
  };
  const Step steps[] = {
      {"as placed", [] {}, true},
      {"its parent moves aside",
       [&] {
         near.transform().setPosition({400, 50, -280});
       },
       false},
      {"it moves back under the moved parent",
       [&] {
         // The parent is at x = 400, so a local x of -400 brings the gem back to world x = 0, in
         // front of the camera.
         r.transform().setLocalPosition({-400, 0, 0});
       },
       true},
      {"it is re-parented aside", [&] { r.transform().setParent(&aside.transform(), false); },
       false},
      {"it grows to reach the view",
       [&] {
         // Re-parenting kept the local x of -400, so under the parent at x = 800 the gem sits at
         // world x = 400. Scaled to a radius of 600 it reaches across the view from there.
         r.transform().setLocalScale({600, 600, 600});
       },
       true},
      {"it shrinks again",
       [&] {
         r.transform().setLocalScale({1, 1, 1});
       },
       false},
      {"its mesh is edited to lie in view",
       [&] {
         // With the gem at (400, 50, -200), shifting the vertices by (-400, 0, -80) puts them
         // around (0, 50, -280), the place where it was first seen. The transform itself does not
         // change.
         for (Vec3& p : gem->positions)
           p = p + Vec3{-400, 0, -80};
         // Writing to positions directly gives the mesh no notice; this call is what makes kept
         // bounds be worked out again.
         gem->markChanged();
       },
       true},
      {"it is given another mesh", [&] { r.setMesh(MeshFactory::sphere(1.0f, 8, 6)); }, false},
  };
  for (const Step& step : steps) {
    step.apply();
    // An expectation, not an assertion, so later steps still run after a mismatch and the message
    // names the change that was missed.
    EXPECT_EQ(drawn(), step.seen) << step.change;
  }
}

}  // namespace
