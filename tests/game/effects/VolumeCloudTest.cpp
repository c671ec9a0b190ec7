/*
 * Drives the cloud feature by hand, one camera frame at a time, and checks its counters, texture
 * pairs, shader inputs and the pass it queues. A frame first calls addRenderPasses, which picks
 * the textures and advances the counters, and may then execute the pass, which sets the material
 * and blits. Game and scene view cameras have their own texture pair and counter inside the
 * feature. The textures come from the engine's render target pool, so they must go back before the
 * engine is torn down. The last test checks the plane that sorts out rays which cannot meet the
 * cloud layer.
 */
#include "game/effects/VolumeCloud.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/PassQueue.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/ShaderGlobals.h"
#include "tests/game/support/GameFixture.h"

namespace {

using Block = VolumeCloud::FrameBlock;

// The feature on its own, driven camera by camera on the headless renderer.
class CloudFeature : public GameFixture {
 protected:
  // The engine comes up first, then the settings are filled in, and create() runs last with all of
  // them in place.
  void SetUp() override {
    GameFixture::SetUp();
    material = std::make_shared<engine::Material>("VolumeCloud");
    feature.name = "VolumeCloud";
    feature.Set.CloudMaterial = material;
    feature.Set.BlueNoiseTex = std::make_shared<engine::Image>(64, 64);
    feature.create();
  }
  void TearDown() override {
    ReleaseFeature();
    GameFixture::TearDown();
  }
  // The feature is a member and outlives TearDown, but the pool belongs to the engine. The
  // textures therefore have to go back before the base class shuts the engine down.
  void ReleaseFeature() {
    feature.Set.FrameBlocking = Block::_Off;
    Frame(1920, 1080);  // gives both pairs back
  }

  engine::RenderTargetPool& pool() { return engine->module<engine::RenderModule>()->targets(); }

  // One camera's frame: the passes the feature adds, then (when `run`) the pass itself.
  bool Frame(int width, int height, engine::CameraKind kind = engine::CameraKind::Game,
             bool run = false) {
    engine::PassQueue queue;
    engine::RenderingData data;
    data.kind = kind;
    data.width = width;
    data.height = height;
    feature.addRenderPasses(queue, data);
    // Without run only the choice of textures and counters is exercised; the material keeps the
    // values of the last executed frame.
    if (run && !queue.passes().empty()) {
      engine::RenderContext context(engine->module<engine::RenderModule>()->device(), pool());
      feature.cloudPass->execute(context, data);
    }
    // True only when the feature queued its own pass and nothing else, so a false result covers
    // both an empty queue and a surplus pass.
    return queue.passes().size() == 1 && queue.passes()[0] == feature.cloudPass.get();
  }

  // Reads the count handed to the pass, not the feature's own counter, which has already moved on
  // to the next value by then.
  std::vector<int> Counters(int frames, int width = 1920) {
    std::vector<int> counts;
    for (int i = 0; i < frames; ++i) {
      Frame(width, 1080);
      counts.push_back(feature.cloudPass->frameCount);
    }
    return counts;
  }

  std::shared_ptr<engine::Material> material;
  VolumeCloud feature;
};

TEST_F(CloudFeature, CountersCycleThroughTheBlockAndTheSwapIndexAlternates) {
  // create() publishes the feature in this static pointer.
  EXPECT_EQ(VolumeCloud::Oneself, &feature);
  EXPECT_EQ(feature.cloudPass->renderPassEvent, engine::RenderPassEvent::AfterRenderingSkybox);
  std::vector<int> expected;
  // 18 frames are two more than the 16 of a 4 x 4 block, so the expected list ends in 15, 0, 1 and
  // shows the wrap.
  for (int i = 0; i < 18; ++i)
    expected.push_back(i % 16);
  EXPECT_EQ(Counters(18), expected);
  EXPECT_EQ(feature.cloudPass->rtSwitch, 1);  // 18 frames: 0, 1, ..., 0, 1
  Frame(1920, 1080);
  EXPECT_EQ(feature.cloudPass->rtSwitch, 0);

  feature.Set.FrameBlocking = Block::_2x2;
  // The 19 frames above left this counter at 19 mod 16 = 3, so it is set back for the 2 x 2
  // sequence to begin at 0.
  feature._frameCount_game = 0;
  EXPECT_EQ(Counters(6), (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

TEST_F(CloudFeature, OffReleasesBothPairsKeepsTheLastCountAndEnablesOnlyItsKeyword) {
  Frame(1920, 1080);
  Frame(1920, 1080, engine::CameraKind::SceneView);
  Frame(1920, 1080);  // the game camera's counter is now 2, handed out as 1
  // Two textures for the game camera and two for the scene view. The second game frame reuses its
  // pair and adds none.
  EXPECT_EQ(pool().inUseCount(), 4u);
  feature.Set.FrameBlocking = Block::_Off;
  ASSERT_TRUE(Frame(1920, 1080, engine::CameraKind::Game, true));
  EXPECT_EQ(pool().inUseCount(), 0u) << "the temporary \"_CloudTex\" went back too";
  // A pointer left behind here would refer to a texture that the pool is free to hand to someone
  // else.
  for (const auto* pair : {&feature._cloudTex_game, &feature._cloudTex_sceneView}) {
    EXPECT_EQ((*pair)[0], nullptr);
    EXPECT_EQ((*pair)[1], nullptr);
  }
  EXPECT_TRUE(material->isKeywordEnabled("_OFF"));
  EXPECT_FALSE(material->isKeywordEnabled("_2X2"));
  EXPECT_FALSE(material->isKeywordEnabled("_4X4"));
  // Still the 1 from the last blocked frame: switching blocking off neither advances the count nor
  // resets it.
  EXPECT_EQ(material->getFloat("_FrameCount"), 1.0f);
  // Without blocking the clouds are still drawn at half the camera's size, 1920 x 0.5 = 960.
  EXPECT_EQ(feature.cloudPass->width, 960);

  // Frame blocking again: new pairs at once.
  feature.Set.FrameBlocking = Block::_4x4;
  Frame(1920, 1080, engine::CameraKind::Game, true);
  EXPECT_NE(feature._cloudTex_game[0], nullptr);
  EXPECT_TRUE(material->isKeywordEnabled("_4X4"));
  EXPECT_FALSE(material->isKeywordEnabled("_OFF"));
}

TEST_F(CloudFeature, ShaderInputsFollowTheScaledCameraAndTheBlueNoise) {
  ASSERT_TRUE(Frame(1920, 1080, engine::CameraKind::Game, true));
  EXPECT_EQ(feature._cloudTex_game[0]->width(), 960);
  EXPECT_EQ(feature._cloudTex_game[1]->height(), 540);
  // The shader gets the size minus one, 960 - 1 and 540 - 1, which is the index of the last column
  // and row.
  EXPECT_EQ(material->getFloat("_Width"), 959.0f);
  EXPECT_EQ(material->getFloat("_Height"), 539.0f);
  engine::Vec4 uv = material->getVector("_BlueNoiseTexUV");
  // The texture size divided by the noise size: 960 / 64 = 15 and 540 / 64 = 8.4375. One noise
  // texel then falls on one cloud pixel.
  EXPECT_FLOAT_EQ(uv.x, 15.0f);
  EXPECT_FLOAT_EQ(uv.y, 8.4375f);
  EXPECT_EQ(uv.z, 0.0f);
  EXPECT_EQ(material->texture("_BlueNoiseTex")->image, feature.Set.BlueNoiseTex);
}

TEST_F(CloudFeature, NewTexturesOrAnotherMaterialStartTheRunningPictureAnew) {
  Frame(1920, 1080, engine::CameraKind::Game, true);
  // The fallback of -1 tells a value that was not set from a real 0.
  EXPECT_EQ(material->getFloat("_HistoryValid", -1), 0.0f) << "new textures";
  Frame(1920, 1080, engine::CameraKind::Game, true);
  // Same textures and same material as the frame before, so the earlier picture may be blended in.
  EXPECT_EQ(material->getFloat("_HistoryValid", -1), 1.0f);
  // The double click's switch: the textures hold the other material's clouds.
  auto other = std::make_shared<engine::Material>("VolumeCloud");
  feature.Set.CloudMaterial = other;
  Frame(1920, 1080, engine::CameraKind::Game, true);
  // The size did not change and the pair is kept, so only the change of material can have reset
  // the flag.
  EXPECT_EQ(other->getFloat("_HistoryValid", -1), 0.0f);
  Frame(1920, 1080, engine::CameraKind::Game, true);
  EXPECT_EQ(other->getFloat("_HistoryValid", -1), 1.0f);
}

TEST_F(CloudFeature, ABlockedFrameMarchesAQuarterOfTheRaysAndGivesTheirTextureBack) {
  // Written out instead of calling Frame because the journal belongs to the context, which Frame
  // destroys on return.
  engine::PassQueue queue;
  engine::RenderingData data;
  data.width = 1920;
  data.height = 1080;
  feature.addRenderPasses(queue, data);
  engine::RenderContext context(engine->module<engine::RenderModule>()->device(), pool());
  feature.cloudPass->execute(context, data);
  // The whole journal is compared, so an extra, missing or reordered step fails. Shader pass 2
  // must come before 0 and 1, and the release must come after the last blit.
  const std::vector<std::string> expected = {
      "VolumeCloud: get _CloudMarchTex", "VolumeCloud: blit VolumeCloud:2",
      "VolumeCloud: blit VolumeCloud:0", "VolumeCloud: blit VolumeCloud:1",
      "VolumeCloud: release _CloudMarchTex"};
  EXPECT_EQ(context.journal(), expected);
  // The pair stays; the rays' texture, 480 x 270 for the 960 x 540 pair, went back.
  EXPECT_EQ(pool().createdCount(), 3u);
  EXPECT_EQ(pool().inUseCount(), 2u);
  EXPECT_EQ(engine::ShaderGlobals::texture("_CloudMarchTex"), nullptr);
  // Size, format and the last field repeat those of the rays' texture, so the pool can answer from
  // its free ones. The created count staying at 3 proves it did.
  const engine::RenderTexture* rays = pool().get({480, 270, engine::TextureFormat::RGBA8, 0});
  EXPECT_EQ(pool().createdCount(), 3u) << "the rays' texture is taken again, not made";
  pool().release(rays);
}

TEST_F(CloudFeature, ANarrowGameCameraGetsNoPairButTheSceneViewDoes) {
  // 700 x 0.5 = 350, below the shield width of 400.
  ASSERT_TRUE(Frame(700, 400, engine::CameraKind::Game, true));
  // The pass is still queued and executed with no textures and a size of zero, so it has to cope
  // with null entries.
  EXPECT_EQ(feature._cloudTex_game[0], nullptr);
  EXPECT_EQ(feature.cloudPass->width, 0);
  EXPECT_EQ(feature.cloudPass->height, 0);
  EXPECT_EQ(feature.cloudPass->cloudTex[0], nullptr);
  ASSERT_TRUE(Frame(700, 400, engine::CameraKind::SceneView));
  // The same 350 pixels that were too few for the game camera; the shield width does not apply to
  // the scene view.
  EXPECT_EQ(feature._cloudTex_sceneView[0]->width(), 350);
  // The kinds keep their own counters.
  EXPECT_EQ(feature._frameCount_game, 1);
  EXPECT_EQ(feature._frameCount_sceneView, 1);
}

TEST_F(CloudFeature, AWiderCameraRemakesBothTexturesAndGivesTheOldOnesBack) {
  Frame(1920, 1080);
  // Remembered only to be compared later; the feature gives both up when the size changes.
  engine::RenderTexture* oldFirst = feature._cloudTex_game[0];
  engine::RenderTexture* oldSecond = feature._cloudTex_game[1];
  Frame(1920, 1080);
  EXPECT_EQ(feature._cloudTex_game[0], oldFirst) << "kept while the size stays";
  Frame(2560, 1440);
  EXPECT_EQ(feature._cloudTex_game[0]->width(), 1280);
  EXPECT_EQ(feature._cloudTex_game[1]->width(), 1280);
  // Four would mean that the 960 x 540 pair was dropped without being released.
  EXPECT_EQ(pool().inUseCount(), 2u);
  // The old ones are free in the pool: the next request of their size takes one.
  engine::RenderTexture* again = pool().get({960, 540, engine::TextureFormat::RGBA8, 0});
  // Which of the two the pool hands out first is left open.
  EXPECT_TRUE(again == oldFirst || again == oldSecond);
  pool().release(again);
}

TEST_F(CloudFeature, FrameDebugReducesTheCountersAndAChangeReleasesTheTextures) {
  feature.Set.IsFrameDebug = true;
  feature.Set.FrameDebug = 1;
  // Any count modulo 1 is 0, so the picture stays on the first cell of the block.
  EXPECT_EQ(Counters(5), (std::vector<int>{0, 0, 0, 0, 0}));
  // The counter advanced to 1 after the last frame; reduced modulo 3 it stays 1.
  feature.Set.FrameDebug = 3;
  EXPECT_EQ(Counters(7), (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
  EXPECT_EQ(pool().inUseCount(), 2u) << "the change gave the textures back and made new ones";
  // Only two were ever made: the pair went back and the matching request right after it took the
  // same two again.
  EXPECT_EQ(pool().createdCount(), 2u) << "and the new ones are the same size";
}

TEST_F(CloudFeature, NothingIsAddedWithoutPlayOrMaterialOrForOtherCameras) {
  engine::PassQueue queue;
  engine::RenderingData data;
  data.width = 1920;
  data.height = 1080;
  // Set on its own, with size and material valid, so that the missing play state is the only
  // reason to add nothing.
  data.playing = false;
  feature.addRenderPasses(queue, data);
  EXPECT_TRUE(queue.passes().empty());
  EXPECT_FALSE(Frame(1920, 1080, engine::CameraKind::Preview));
  std::string log;
  engine::Log::setCapture(&log);
  feature.Set.CloudMaterial.reset();
  EXPECT_FALSE(Frame(1920, 1080));
  EXPECT_FALSE(Frame(1920, 1080));
  // The capture points at a local string, so it ends before the ASSERT below can leave the test
  // early.
  engine::Log::setCapture(nullptr);
  auto first = log.find("no cloud material");
  ASSERT_NE(first, std::string::npos) << log;
  // Searches from just past the first hit; two frames ran without a material, so a message per
  // frame would show up here.
  EXPECT_EQ(log.find("no cloud material", first + 1), std::string::npos) << "logged once";
  EXPECT_EQ(pool().inUseCount(), 0u);
}

TEST_F(CloudFeature, DestroyingTheFeatureGivesItsTexturesBack) {
  {
    // The inner scope makes the destructor run before the checks below it.
    VolumeCloud other;
    other.Set = feature.Set;
    other.create();
    // The newest feature to call create() takes the static pointer over from the fixture's.
    EXPECT_EQ(VolumeCloud::Oneself, &other);
    engine::PassQueue queue;
    engine::RenderingData data;
    data.width = 1920;
    data.height = 1080;
    other.addRenderPasses(queue, data);
    // Both textures belong to this second feature, as the fixture's own has not run a frame yet.
    EXPECT_EQ(pool().inUseCount(), 2u);
  }
  EXPECT_EQ(pool().inUseCount(), 0u);
  // Destroying the second feature leaves null; the pointer does not fall back to the fixture's
  // feature.
  EXPECT_EQ(VolumeCloud::Oneself, nullptr);
}

TEST_F(CloudFeature, TheCompositeRaysHoldEveryRayThatMeetsTheBoxAndNotLevelOnes) {
  // A flat layer 1200 units wide and deep, between the heights 80 and 230.
  material->setVector("_BoundBoxMin", {-600, 80, -600, 0});
  material->setVector("_BoundBoxMax", {600, 230, 600, 0});
  // Puts a ray direction into the plane equation. A positive result means the ray may meet the
  // layer and is kept, a negative one that it can be skipped.
  auto side = [](engine::Vec4 plane, engine::Vec3 ray) {
    return plane.x * ray.x + plane.y * ray.y + plane.z * ray.z + plane.w;
  };
  const engine::Vec3 north{0, 0, 1};
  // Inside the layer every ray may meet a cloud.
  EXPECT_EQ(VolumeCloud::LayerRays(*material, {0, 150, 0}, north), (engine::Vec4{0, 0, 0, 1}));

  struct Case {
    const char* where;
    engine::Vec3 camera;
    engine::Vec3 farthestCorner;  // of the face the rays meet first
    float towardsLayer;           // +1 up to the layer, -1 down to it
  };
  // The farthest corner gives the flattest ray that still hits the face. From below it rises 80 -
  // 45 = 35 over about 955 units of ground, from above it falls 300 - 230 = 70 over about 870.
  for (const Case& c : {Case{"below", {100, 45, -50}, {-600, 80, 600}, 1.0f},
                        Case{"above", {-20, 300, 10}, {600, 230, -600}, -1.0f}}) {
    // Two of the headings are tilted and not of unit length, so the plane must not depend on a
    // level or normalized heading.
    for (engine::Vec3 heading :
         {north, engine::Vec3{1, 0.5f, 0}, engine::Vec3{-0.6f, -0.8f, 0.2f}}) {
      engine::Vec4 plane = VolumeCloud::LayerRays(*material, c.camera, heading);
      // The most level ray that still meets the box, in any heading across the ground.
      EXPECT_GT(side(plane, c.farthestCorner - c.camera), 0.0f) << c.where;
      // The two corners next to the farthest one on the same face. They lie in other directions
      // across the ground, so a plane fitted to a single direction would fail.
      for (engine::Vec3 corner : {engine::Vec3{600, c.farthestCorner.y, 600},
                                  engine::Vec3{-600, c.farthestCorner.y, -600}})
        EXPECT_GT(side(plane, corner - c.camera), 0.0f) << c.where;
      EXPECT_GT(side(plane, {0, c.towardsLayer, 0}), 0.0f) << c.where << ": straight at the layer";
      // The same vector with its sign turned: down for the camera below the layer, up for the one
      // above.
      EXPECT_LT(side(plane, {0, -c.towardsLayer, 0}), 0.0f) << c.where << ": away from it";
      // Level rays along the heading fall short of a layer a good way off.
      engine::Vec3 level{heading.x, 0, heading.z};
      EXPECT_LT(side(plane, level.normalized()), 0.0f) << c.where << ": level";
    }
  }
}

}  // namespace
