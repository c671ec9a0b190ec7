/*
 * Runs whole frames on a device that draws nothing and checks which renderer features and passes
 * took part, in what order and with which targets. Test passes append a line to one shared list
 * from each hook, while the device's statistics and the render module's journal show the blits
 * that were issued. Features reach a frame in two ways: added directly to the pipeline, or listed
 * by type name in the pipeline settings and created through the engine's registry. The pipeline's
 * features and the quality level outlive a single engine, so the fixture resets them around each
 * test. The last test works on the target pool by itself.
 */
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/Material.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/PassQueue.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/RendererFeature.h"
#include "engine/render/RendererFeatureRegistry.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Volume.h"
#include "engine/setup/EngineSetup.h"
#include "tests/engine/support/AssetOverlay.h"

namespace {

using namespace engine;

// One list for all passes and features, so that the order between different objects can be checked
// and not just the order within one.
std::vector<std::string>& calls() {
  static std::vector<std::string> list;
  return list;
}

// Copies the camera picture into a half-size temporary and back, as a screen
// effect would, and records the hooks it went through.
class HalfSizePass : public RenderPass {
 public:
  std::string label;
  Material material{"Custom"};
  void onCameraSetup(CommandBuffer& /*buffer*/, const RenderingData& data) override {
    calls().push_back(label + ":setup " + std::to_string(data.width) + "x" +
                      std::to_string(data.height));
  }
  void execute(RenderContext& context, const RenderingData& data) override {
    calls().push_back(label + ":execute");
    int id = ShaderGlobals::propertyToId("_HalfTex");
    CommandBuffer* buffer = CommandBufferPool::get(label);
    buffer->getTemporaryRT(id, {data.width / 2, data.height / 2});
    // Material pass 0 shrinks the camera picture into the temporary, and pass 1 brings it back to
    // full size in the camera's target.
    buffer->blit(ShaderGlobals::texture("_CameraColorTexture"), RenderTargetId::named(id),
                 &material, 0);
    buffer->blit(RenderTargetId::named(id), data.colorTarget, &material, 1);
    // The release is recorded after both blits, so it takes its turn behind them when the buffer
    // is executed.
    buffer->releaseTemporaryRT(id);
    // Execution has to come before the buffer returns to its pool, from where it may be handed to
    // another user.
    context.executeCommandBuffer(*buffer);
    CommandBufferPool::release(buffer);
  }
  void onCameraCleanup(CommandBuffer& /*buffer*/) override {
    calls().push_back(label + ":cleanup");
  }
};

class TwoPassFeature : public RendererFeature {
 public:
  HalfSizePass late, early;
  // Counts the calls to create, so the test can tell that adding the feature initialises it
  // exactly once.
  int created = 0;
  void create() override {
    ++created;
    late.label = "late";
    late.renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
    early.label = "early";
    early.renderPassEvent = RenderPassEvent::AfterRenderingSkybox;
  }
  // The queue gets plain pointers to members, so the feature must outlive the frame that runs
  // them.
  void addRenderPasses(PassQueue& queue, const RenderingData& /*data*/) override {
    queue.enqueuePass(&late);  // enqueued first, runs second
    queue.enqueuePass(&early);
  }
};

class Pipeline : public ::testing::Test {
 protected:
  void SetUp() override {
    calls().clear();
    QualitySettings::setLevel(2);
    GameObject::create("Camera").addComponent<Camera>();
  }
  // Runs while the engine member is still alive, so features are destroyed before the engine they
  // worked with.
  void TearDown() override {
    RenderPipeline::clear();
    QualitySettings::setLevel(2);
  }
  NullGraphicsDevice& device() {
    // The unchecked cast relies on an engine with default options having the null device.
    return static_cast<NullGraphicsDevice&>(engine->module<RenderModule>()->device());
  }
  // Initialised when the fixture is constructed, hence before SetUp, which needs a running engine
  // to create the camera object in.
  std::unique_ptr<Engine> engine = createEngine({});
};

TEST_F(Pipeline, FeaturePassesRunAtTheirEventsWithTemporaryTargetsFromThePool) {
  // The pipeline takes ownership and returns a reference to the base type; the cast recovers the
  // concrete feature to read its counter.
  auto& feature =
      static_cast<TwoPassFeature&>(RenderPipeline::addFeature(std::make_unique<TwoPassFeature>()));
  EXPECT_EQ(feature.created, 1);
  engine->runFrames(1);
  // Every hook goes in event order, whatever the order of enqueueing.
  EXPECT_EQ(calls(),
            (std::vector<std::string>{"early:setup 540x960", "late:setup 540x960", "early:execute",
                                      "late:execute", "early:cleanup", "late:cleanup"}));
  const auto& journal = engine->module<RenderModule>()->lastPassJournal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "early: blit Custom:1"), journal.end());
  // Two passes with two blits each make the four Custom entries; the frame then ends with one
  // plain copy.
  EXPECT_EQ(device().stats().blits,
            (std::vector<std::string>{"Custom", "Custom", "Custom", "Custom", "copy"}));

  // Frames later the pool still holds only the camera target and one half-size target.
  engine->runFrames(5);
  // One half-size target serves both passes, because the early pass releases its own before the
  // late pass asks for the same size. A target leaked per frame would show up as a growing count.
  EXPECT_EQ(engine->module<RenderModule>()->targets().createdCount(), 2u);
  EXPECT_EQ(engine->module<RenderModule>()->targets().inUseCount(), 0u);
}

TEST_F(Pipeline, LowQualityShrinksTheCameraPictureAndSkipsFeatures) {
  RenderPipeline::addFeature(std::make_unique<TwoPassFeature>());
  QualitySettings::setLevel(0);
  engine->runFrames(1);
  // Not even the setup hook runs at level 0, so features cost nothing there.
  EXPECT_TRUE(calls().empty());
  const RenderTexture* picture = ShaderGlobals::texture("_CameraColorTexture");
  ASSERT_NE(picture, nullptr);
  // 324 of 540 pixels is a scale of 0.6.
  EXPECT_EQ(picture->width(), 324);
  EXPECT_EQ(QualitySettings::names().at(QualitySettings::level()), "Low");
  QualitySettings::setLevel(7);
  // A level beyond the last is clamped rather than refused: 7 becomes 2.
  EXPECT_EQ(QualitySettings::level(), 2);
}

TEST_F(Pipeline, RadialBlurVolumeBlursOnlyWhileEnabledWithWeight) {
  auto& volume = GameObject::create("Global Volume").addComponent<Volume>();
  volume.radialBlur = true;
  // Runs one frame and counts its blur blits. The statistics start over with each frame, or the
  // later zeros could not follow the first 1.
  auto blurs = [&] {
    engine->runFrames(1);
    const auto& b = device().stats().blits;
    return std::count(b.begin(), b.end(), "RadialBlur");
  };
  EXPECT_EQ(blurs(), 1);
  volume.setEnabled(false);
  EXPECT_EQ(blurs(), 0);
  volume.setEnabled(true);
  // The component is enabled again first, so that the weight alone accounts for the missing blur.
  volume.weight = 0.0f;
  EXPECT_EQ(blurs(), 0);
}

TEST_F(Pipeline, TheRadialBlurIsAListedFeatureWhoseProgramIsReadyBeforeTheFirstBlur) {
  GameObject::create("Global Volume").addComponent<Volume>();
  engine->runFrames(1);
  const auto& features = RenderPipeline::features();
  EXPECT_TRUE(std::any_of(features.begin(), features.end(), [](const auto& f) {
    return f->typeName() == std::string("RadialBlurFeature");
  }));
  // No blur is switched on in this test, yet its shader variant is there: the feature prepares it
  // ahead, which spares the first blurred frame the build.
  const auto& variants = device().variants();
  EXPECT_TRUE(std::any_of(variants.begin(), variants.end(),
                          [](const ShaderVariant& v) { return v.shader->name() == "RadialBlur"; }));
}

TEST_F(Pipeline, SettingsThatDoNotListTheRadialBlurLeaveABlurringVolumeUndrawn) {
  enginetest::AssetOverlay assets;
  assets.write("Settings/Pipeline/Pipeline.json",
               R"({"renderers": {"Default": {"features": []}}})");
  auto& volume = GameObject::create("Global Volume").addComponent<Volume>();
  volume.radialBlur = true;
  engine->runFrames(1);
  const auto& blits = device().stats().blits;
  EXPECT_EQ(std::count(blits.begin(), blits.end(), "RadialBlur"), 0);
  // Drops what was loaded from the overlay's settings while the overlay still exists; it goes out
  // of scope before TearDown runs.
  RenderPipeline::clear();
}

// A feature that the pipeline settings name, with a setting of its own; it
// records its passes and its end.
class ListedFeature : public RendererFeature {
  // Gives the class the type name under which the registry and the settings' "type" entries find
  // it.
  ENGINE_RENDER_FEATURE(ListedFeature)
 public:
  class Pass : public RenderPass {
   public:
    // Points back to the feature that contains this pass. It is set in create and stays valid as
    // long as the feature is not moved.
    ListedFeature* owner = nullptr;
    void execute(RenderContext&, const RenderingData&) override {
      // The scale is read when the pass runs, so it shows the value from the settings; to_string
      // prints six decimals, as in 0.5 giving "0.500000".
      calls().push_back(owner->name + " " + std::to_string(owner->scale));
    }
  };
  float scale = 1.0f;
  Pass pass;
  // Records the destruction, which makes the unloading of a renderer visible in the same list as
  // its passes.
  ~ListedFeature() override { calls().push_back(name + " dropped"); }
  void serialize(Fields& fields) override { fields.field("scale", scale); }
  void create() override { pass.owner = this; }
  void addRenderPasses(PassQueue& queue, const RenderingData&) override {
    queue.enqueuePass(&pass);
  }
};

TEST_F(Pipeline, FeaturesRunWhenTheCameraRendererListsThemWithTheirSettings) {
  // The type has to be known before the first frame, when the settings' lists are turned into
  // features.
  engine->rendererFeatures().add<ListedFeature>();
  enginetest::AssetOverlay assets;
  assets.write("Settings/Pipeline/Pipeline.json", R"({
    "defaultRenderer": "Plain",
    "renderers": {
      "Plain": {"features": [
        {"type": "ListedFeature", "name": "Grab", "scale": 0.5},
        {"type": "ListedFeature", "name": "Idle", "active": false},
        {"type": "NoSuchFeature"}]},
      "Map": {"features": [{"type": "ListedFeature", "name": "Clouds", "scale": 2}]}}})");
  std::string log;
  Log::setCapture(&log);
  engine->runFrames(1);
  Log::setCapture(nullptr);
  // One entry out of three runs: the inactive feature adds no pass, and the unknown type is logged
  // without stopping its neighbours.
  EXPECT_EQ(calls(), (std::vector<std::string>{"Grab 0.500000"}));
  EXPECT_NE(log.find("no renderer feature type \"NoSuchFeature\""), std::string::npos) << log;

  Camera* camera = Camera::main();
  camera->renderer = "Map";
  calls().clear();
  engine->runFrames(1);
  // No "Grab dropped" appears although no camera uses "Plain" in this frame, because the default
  // renderer stays loaded.
  EXPECT_EQ(calls(), (std::vector<std::string>{"Clouds 2.000000"}));
  RenderPipeline& pipeline = engine->module<RenderModule>()->pipeline();
  EXPECT_TRUE(pipeline.isLoaded("Map"));

  // A frame without a camera on "Map" drops its features; the default renderer stays.
  camera->renderer = "";
  calls().clear();
  engine->runFrames(1);
  // "Clouds dropped" comes after the pass of "Grab": the unused renderer goes once the frame's
  // cameras have been drawn.
  EXPECT_EQ(calls(), (std::vector<std::string>{"Grab 0.500000", "Clouds dropped"}));
  EXPECT_FALSE(pipeline.isLoaded("Map"));
  EXPECT_TRUE(pipeline.isLoaded("Plain"));
  RenderPipeline::clear();
}

TEST(RendererFeatures, EachEngineHoldsItsOwnRegistry) {
  {
    // The block destroys the first engine before the second is made, so the current registry below
    // is the second engine's.
    auto first = createEngine({});
    EXPECT_TRUE(first->rendererFeatures().has("RadialBlurFeature")) << "the renderer's own";
    first->rendererFeatures().add<ListedFeature>();
    EXPECT_TRUE(RendererFeatureRegistry::current().has("ListedFeature"));
  }
  auto second = createEngine({});
  EXPECT_FALSE(second->rendererFeatures().has("ListedFeature"));
  EXPECT_THROW(RendererFeatureRegistry::current().create("ListedFeature"), std::invalid_argument);
}

TEST(RenderTargetPool, ReleasedTargetsAreReusedBySizeAndFormatAndTrimmedWhenIdle) {
  NullGraphicsDevice device;
  RenderTargetPool pool(device);
  RenderTexture* a = pool.get({256, 128});
  RenderTexture* b = pool.get({256, 128});
  EXPECT_NE(a, b);
  pool.release(a);
  // A released target is handed out again for an equal description; the next request differs in
  // format alone and gets a new one.
  EXPECT_EQ(pool.get({256, 128}), a);
  EXPECT_NE(pool.get({256, 128, TextureFormat::RGBA16F}), a);
  pool.release(a);
  pool.release(a);  // twice: harmless
  pool.release(nullptr);
  // The three are a, b and the RGBA16F target. With a released, two remain in use, and the second
  // release of a must not lower that count.
  EXPECT_EQ(pool.createdCount(), 3u);
  EXPECT_EQ(pool.inUseCount(), 2u);
  for (int i = 0; i < 10; ++i)
    pool.endFrame();
  // After ten frames a has been idle for longer than five and is destroyed; the two in use are
  // kept however old they are.
  pool.trim(5);
  EXPECT_EQ(pool.createdCount(), 2u);
  EXPECT_EQ(device.liveTargets(), 2);
}

}  // namespace
