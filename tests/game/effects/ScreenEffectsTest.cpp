/*
 * Runs the camera grab and the blurred backdrop on the null graphics device and checks what they
 * draw and what they give back. Tests add features or components, run whole frames through the
 * fixture's engine, then read the pass journal, the recorded blits and the render target counts.
 * The pipeline's features and the screen size are shared static state, so teardown resets both. An
 * in-use count of zero is the sign that a borrowed target went back to the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/PassQueue.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RendererFeature.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/ui/RawImage.h"
#include "game/effects/BlurBackground.h"
#include "game/effects/MorvikGrab.h"
#include "game/foundation/UIManager.h"
#include "game/foundation/UIPanelBase.h"
#include "tests/game/support/AssetOverlay.h"
#include "tests/game/support/GameFixture.h"

namespace {

// Records the grab texture that later drawing of the camera sees.
class GrabProbe : public engine::RendererFeature {
 public:
  class Pass : public engine::RenderPass {
   public:
    // Keeps the pointer after the frame has ended, when the grab is already back in the pool. It
    // stays readable only while the pool holds on to that texture object.
    const engine::RenderTexture* seen = nullptr;
    void execute(engine::RenderContext&, const engine::RenderingData&) override {
      seen = engine::ShaderGlobals::texture("_MorvikGrabTex");
    }
  };
  Pass pass;
  // The late event puts the lookup behind the grab's own pass; a probe that ran earlier would find
  // nothing bound.
  void create() override { pass.renderPassEvent = engine::RenderPassEvent::AfterRendering; }
  void addRenderPasses(engine::PassQueue& queue, const engine::RenderingData&) override {
    // The queue gets a plain pointer, so the pass is a member and lives as long as the feature
    // that the pipeline owns.
    queue.enqueuePass(&pass);
  }
};

class ScreenEffects : public GameFixture {
 protected:
  // The pipeline is static and would carry its features into the next test, so they go first,
  // while the engine still exists.
  void TearDown() override {
    engine::RenderPipeline::clear();
    engine::Screen::setSize(540, 960);
    GameFixture::TearDown();
  }
  engine::RenderModule& renderer() { return *engine->module<engine::RenderModule>(); }
  engine::NullGraphicsDevice& device() {
    // An unchecked cast: it relies on the fixture starting the engine with the null device.
    return static_cast<engine::NullGraphicsDevice&>(renderer().device());
  }
};

TEST_F(ScreenEffects, EveryCameraCopiesItsPictureIntoTheFixedSizeGrabTexture) {
  engine::Screen::setSize(1920, 1080);
  engine::GameObject::create("Camera").addComponent<engine::Camera>();
  engine::RenderPipeline::addFeature(std::make_unique<MorvikGrab>());
  // The pipeline takes ownership and hands back a reference to the stored feature, which is what
  // lets the test read the probe after the frame.
  auto& probe =
      static_cast<GrabProbe&>(engine::RenderPipeline::addFeature(std::make_unique<GrabProbe>()));
  engine->runFrames(1);
  const auto& journal = renderer().lastPassJournal();
  // These lookups prove that the three entries exist, not the order they came in.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "setup: get _MorvikGrabTex"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "MorvikPass: blit copy:0"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "cleanup: release _MorvikGrabTex"),
            journal.end());
  ASSERT_NE(probe.pass.seen, nullptr) << "bound for the camera's later drawing";
  // The size is larger than the 1920 x 1080 screen, so a grab sized from the camera would fail
  // here.
  EXPECT_EQ(probe.pass.seen->width(), 2560);
  EXPECT_EQ(probe.pass.seen->height(), 1440);
  EXPECT_EQ(probe.pass.seen->desc().format, engine::TextureFormat::RGBA16F);
  // A global still bound at this point would let later drawing sample a texture that the pool may
  // have given to someone else.
  EXPECT_EQ(engine::ShaderGlobals::texture("_MorvikGrabTex"), nullptr) << "released after it";
  EXPECT_EQ(renderer().targets().inUseCount(), 0u);

  // A second camera runs the pass too.
  engine::GameObject::create("Second").addComponent<engine::Camera>().depth = 1;
  engine->runFrames(1);
  // Two cameras with two copies make 4. The first frame's two copies are not included, so the
  // statistics cover the latest frame only.
  EXPECT_EQ(std::count(device().stats().blits.begin(), device().stats().blits.end(), "copy"), 4)
      << "each camera: the grab and the copy to the screen";
}

TEST_F(ScreenEffects, TheSnapshotIsAQuarterOfTheScreenAndGoesBackOnceWhenDestroyed) {
  engine::Screen::setSize(1080, 2340);
  engine::GameObject::create("Camera").addComponent<engine::Camera>();
  engine->runFrames(1);
  engine::GameObject& object = engine::GameObject::create("Backdrop");
  auto& blur = object.addComponent<BlurBackground>();
  engine->runFrames(1);
  ASSERT_NE(blur.resultTexture(), nullptr);
  // 1080 / 4 = 270 and 2340 / 4 = 585, both without a remainder, so rounding plays no part.
  EXPECT_EQ(blur.resultTexture()->width(), 270);
  EXPECT_EQ(blur.resultTexture()->height(), 585);
  EXPECT_EQ(renderer().targets().inUseCount(), 1u);
  engine::GameObject::destroy(object);
  // A frame runs between the destroy and the count, so the component has had its chance to give
  // the snapshot back.
  engine->runFrames(1);
  EXPECT_EQ(renderer().targets().inUseCount(), 0u);
}

// A panel with a blurred backdrop under its title, as the pause, revive and
// result panels will have.
class BlurTestPanel : public UIPanelBase {
  ENGINE_COMPONENT(BlurTestPanel)
};

// The backdrop comes before the title among the children, which puts the title on top of it.
// BlurImage names the object that carries the RawImage, here the same object as the BlurBackground
// itself.
const char* kBlurPanel = R"({
  "name": "BlurTestPanel", "components": [{"type": "RectTransform"}, {"type": "BlurTestPanel"}],
  "children": [
    {"name": "Backdrop", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
      {"type": "RawImage", "raycastTarget": false},
      {"type": "BlurBackground", "BlurImage": "Backdrop", "BlurMaterial": "Materials/BlurBackground"}]},
    {"name": "TxtTitle", "components": [
      {"type": "RectTransform", "sizeDelta": [600, 120]},
      {"type": "Text", "text": "暂停", "fontSize": 80}]}
  ]
})";

TEST_F(ScreenEffects, APanelShowsTheBlurredSnapshotBehindItsControls) {
  // The prefab names its panel component as a string, so the type has to be registered before the
  // panel is shown.
  engine->registry().add<BlurTestPanel>();
  AssetOverlay overlay;
  overlay.write("Prefabs/UI/BlurTestPanel.json", kBlurPanel);
  engine::GameObject::create("Camera").addComponent<engine::Camera>();
  engine->runFrames(1);
  UIManager::Instance().ShowPanel<BlurTestPanel>(UILayer_Enum::Top);
  engine->runFrames(2);
  auto* panel = UIManager::Instance().GetPanel<BlurTestPanel>("BlurTestPanel");
  ASSERT_NE(panel, nullptr);
  auto* blur =
      panel->gameObject().transform().find("Backdrop")->gameObject().getComponent<BlurBackground>();
  ASSERT_NE(blur, nullptr);
  ASSERT_NE(blur->resultTexture(), nullptr);
  // Comparing the whole list also rejects a second target drawn by mistake.
  EXPECT_EQ(device().nullDraw2D().targetsShown(),
            (std::vector<const engine::RenderTexture*>{blur->resultTexture()}));
  ASSERT_FALSE(device().nullDraw2D().texts().empty());
  EXPECT_EQ(device().nullDraw2D().texts().back().text, "暂停");
  // The snapshot is taken once, not every frame.
  const engine::RenderTexture* snapshot = blur->resultTexture();
  // The unchanged pointer shows that the panel kept its texture, the unchanged count that three
  // more frames made no new target.
  std::size_t targets = renderer().targets().createdCount();
  engine->runFrames(3);
  EXPECT_EQ(blur->resultTexture(), snapshot);
  EXPECT_EQ(renderer().targets().createdCount(), targets);

  UIManager::Instance().HidePanel<BlurTestPanel>(true);
  engine->runFrames(1);
  EXPECT_EQ(renderer().targets().inUseCount(), 0u);
}

}  // namespace
