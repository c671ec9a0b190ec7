/*
 * Follows a camera's picture from its own render target to a raw image on a canvas. Two tests run
 * on the null graphics device, whose counters and lists show which targets exist and which were
 * drawn. The last one renders real pixels offscreen and reads the frame back to check orientation.
 * The engine must be created before the scene, and targets come into being while frames run, so
 * handles and counts are checked after a frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/window/WindowModule.h"

namespace {

using namespace engine;

// A canvas with one raw image showing a camera that has its own render target.
struct TargetScene {
  // The pointers refer to components held by the engine's objects, so letting this struct go out
  // of scope destroys nothing; a test that wants the camera gone has to destroy its object.
  explicit TargetScene(Vec2 targetSize) {
    GameObject& cameraObject = GameObject::create("Preview");
    camera = &cameraObject.addComponent<Camera>();
    camera->clear = CameraClear::SolidColor;
    camera->backgroundColor = Color{0, 0, 1, 1};
    camera->setTargetTexture(std::make_shared<RenderTexture>(RenderTextureDesc{
        static_cast<int>(targetSize.x), static_cast<int>(targetSize.y), TextureFormat::RGBA8, 24}));
    cameraObject.transform().setPosition({0, 0, -5});

    GameObject& canvasObject = GameObject::create("Canvas");
    canvasObject.addComponent<ui::Canvas>();
    GameObject& imageObject = GameObject::create("View", &canvasObject.transform());
    auto& rect = ui::RectTransform::of(imageObject);
    rect.setAnchoredPosition({0, 0});
    rect.setSizeDelta({540, 540});
    image = &imageObject.addComponent<ui::RawImage>();
    image->setCamera(camera);
  }
  Camera* camera = nullptr;
  ui::RawImage* image = nullptr;
};

TEST(CameraTarget, ACameraWithATargetDrawsThereAndARawImageShowsIt) {
  Engine engine;
  auto& renderer = engine.addModule(std::make_unique<RenderModule>(RenderOptions{}));
  engine.addModule(std::make_unique<ui::UiModule>());
  // The cast relies on default RenderOptions giving a null device here; with options that draw
  // pixels it would be invalid.
  auto& device = static_cast<NullGraphicsDevice&>(renderer.device());
  GameObject& screenCamera = GameObject::create("Main");
  screenCamera.addComponent<Camera>();
  engine.frame(1.0 / 60);
  // Taken after a frame with the ordinary camera, so the later counts measure just what the target
  // camera adds.
  int before = device.liveTargets();
  {
    TargetScene scene({128, 64});
    // The camera with a target was added later, yet the one that draws to the screen must stay the
    // main one.
    EXPECT_EQ(Camera::main(), screenCamera.getComponent<Camera>()) << "not the main camera";
    engine.frame(1.0 / 60);
    EXPECT_EQ(device.stats().cameras, 2);
    // Asserted before the counts, because a zero handle would mean the frame never made the target
    // on the device.
    ASSERT_NE(scene.camera->targetTexture()->handle(), 0u);
    EXPECT_EQ(device.liveTargets(), before + 1);
    ASSERT_EQ(device.nullDraw2D().targetsShown().size(), 1u);
    EXPECT_EQ(device.nullDraw2D().targetsShown()[0], scene.camera->targetTexture().get());
    engine.frame(1.0 / 60);
    EXPECT_EQ(device.liveTargets(), before + 1) << "made once";
    // Destruction is deferred: the first frame below still begins with the camera present, and the
    // second shows the state without it. The raw image outlives its camera and must then show no
    // target.
    GameObject::destroy(scene.camera->gameObject());
    engine.frame(1.0 / 60);  // gone at the end of this frame
    engine.frame(1.0 / 60);
  }
  EXPECT_EQ(device.liveTargets(), before) << "released with its camera";
  EXPECT_TRUE(device.nullDraw2D().targetsShown().empty());
}

TEST(CameraTarget, TemplatesGiveEachCopyItsOwnTarget) {
  Engine engine;
  engine.addModule(std::make_unique<RenderModule>(RenderOptions{}));
  Json description = Json::parse(R"({ "name": "Preview", "components": [
      { "type": "Camera", "targetSize": [256, 128] } ] })");
  // The first object comes from the description and the second is a copy of that live object, so
  // both ways of creating a camera are covered.
  GameObject& a = Resources::instantiateDescription(description);
  GameObject& b = Resources::instantiate(a);
  auto* first = a.getComponent<Camera>()->targetTexture().get();
  auto* second = b.getComponent<Camera>()->targetTexture().get();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // A shared target would make the two cameras draw over each other's picture; the copy needs its
  // own, with the same size.
  EXPECT_NE(first, second);
  EXPECT_EQ(second->width(), 256);
  EXPECT_EQ(second->height(), 128);
}

// Pixel (x, y) counted from the lower-left corner, as the engine's screen is.
Color at(const Image& image, int x, int y) {
  // Image rows count from the top, so y = 0 reads row height - 1.
  return image.pixel(x, image.height() - 1 - y);
}

TEST(CameraTarget, OffscreenTheTargetReachesTheScreenTheRightWayUp) {
  // Must be set before the window module is created, so that SDL finds the driver name when it
  // starts and needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine engine;
  auto& windows = engine.addModule(std::make_unique<WindowModule>());
  auto& renderer = engine.addModule(
      std::make_unique<RenderModule>(RenderOptions{false, true, 540, 960}, &windows));
  engine.addModule(std::make_unique<ui::UiModule>());
  // Without a usable OpenGL context there are no pixels to read, so the test is skipped, not
  // failed.
  if (!renderer.drawsPixels())
    GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  TargetScene scene({256, 256});
  // A red box in the upper half of the target camera's view.
  GameObject& box = GameObject::create("Box");
  auto& mesh = box.addComponent<MeshRenderer>();
  mesh.setMesh(MeshFactory::box({1.0f, 1.0f, 1.0f}));
  mesh.material().setShader("Unlit");
  mesh.material().setColor(Color{1, 0, 0, 1});
  box.transform().setPosition({0, 1.0f, 0});
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);
  Image frame;
  ASSERT_TRUE(renderer.device().readFrame(frame));
  // The image covers 540 x 540 canvas units at the centre of a 540 x 960 screen (scale 0.5).
  Color top = at(frame, 270, 480 + 70);
  Color bottom = at(frame, 270, 480 - 70);
  // The image is 270 pixels high on screen, from y = 345 to 615. The box's front face spans
  // roughly 26 to 78 pixels above the centre, so the sample at +70 hits it and the one at -70 hits
  // blue background. A picture shown upside down would swap the two colours.
  EXPECT_GT(top.r, 0.9f);
  EXPECT_LT(top.b, 0.1f);
  EXPECT_LT(bottom.r, 0.1f) << "the background below the box";
  EXPECT_GT(bottom.b, 0.9f);
}

}  // namespace
