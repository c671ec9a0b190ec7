/*
 * Puts images over the whole screen and asks the canvas whether they cover it, then counts the
 * cameras drawn while such a cover is up. The first two tests look at the canvas's answer alone,
 * changing the image, its objects or its pixels. The last one steps the engine frame by frame with
 * a null graphics device, where a screen camera and a camera with its own texture make the count
 * tell whether the screen camera was drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/support/AssetOverlay.h"
#include "tests/engine/ui/UiFixture.h"

// Whether a canvas hides the whole screen under opaque pixels, and the renderer
// leaving the screen's cameras out under such a cover.

namespace {

using namespace engine;

// A picture of one colour; `holeAlpha` below 1 makes one of its pixels translucent.
std::shared_ptr<engine::Image> picture(float holeAlpha) {
  // With one differing pixel out of 64, a check that looked at a few samples could miss it. A
  // holeAlpha of 1 gives an even, opaque picture.
  auto image = std::make_shared<engine::Image>(8, 8, Color{0.2f, 0.3f, 0.4f, 1});
  image->setPixel(3, 5, Color{0.2f, 0.3f, 0.4f, holeAlpha});
  return image;
}

class ScreenCover : public uitest::UiFixture {
 protected:
  // A full-screen backdrop image under a layer of the canvas.
  ui::Image& backdrop(GameObject& parent) {
    GameObject& layer = makeLayer(parent, "Backdrop");
    // No sprite is set, so the image starts as a plain opaque colour.
    return layer.addComponent<ui::Image>();
  }
};

TEST_F(ScreenCover, OnlyAWholeOpaquePictureOverTheScreenCovers) {
  struct Case {
    const char* what;
    // Gets both objects, because some cases change the canvas and others the image.
    std::function<void(GameObject& canvas, ui::Image& image)> change;
    bool covers;
  };
  // After the first two, each case spoils the cover in one way, and little is needed: one pixel, a
  // group alpha of 0.99 or a width 2 units short. The Filled case changes the type alone, and the
  // mask counts though it sits on the full-screen canvas itself.
  const std::vector<Case> cases = {
      {"plain opaque colour", [](GameObject&, ui::Image&) {}, true},
      {"opaque picture",
       [](GameObject&, ui::Image& image) { image.setSprite(ui::Sprite::whole(picture(1.0f))); },
       true},
      {"a picture with one translucent pixel",
       [](GameObject&, ui::Image& image) { image.setSprite(ui::Sprite::whole(picture(0.5f))); },
       false},
      {"translucent colour (a dim)",
       [](GameObject&, ui::Image& image) {
         image.setColor(Color{0, 0, 0, 0.62f});
       },
       false},
      {"faded by a canvas group",
       [](GameObject& canvas, ui::Image&) {
         canvas.addComponent<ui::CanvasGroup>().setAlpha(0.99f);
       },
       false},
      {"smaller than the screen",
       [](GameObject&, ui::Image& image) {
         ui::RectTransform::of(image.gameObject()).setSizeDelta({-2, 0});
       },
       false},
      {"turned",
       [](GameObject&, ui::Image& image) {
         image.transform().setLocalRotation(Quat::euler(0, 0, 1));
       },
       false},
      {"filled part-way",
       [](GameObject&, ui::Image& image) { image.setType(ui::ImageType::Filled); }, false},
      {"inside a mask", [](GameObject& canvas, ui::Image&) { canvas.addComponent<ui::RectMask>(); },
       false},
      {"hidden", [](GameObject&, ui::Image& image) { image.gameObject().setActive(false); }, false},
  };
  for (const Case& c : cases) {
    // A new canvas for each case, since changes such as an added CanvasGroup are not undone.
    GameObject& canvas = makeCanvas(c.what);
    ui::Image& image = backdrop(canvas);
    c.change(canvas, image);
    EXPECT_EQ(canvas.getComponent<ui::Canvas>()->coversScreen(), c.covers) << c.what;
    canvas.setActive(false);
  }
}

TEST_F(ScreenCover, APictureOfTheSceneNeverCoversAndAnEditedPictureIsLookedAtAgain) {
  GameObject& canvas = makeCanvas();
  // The picture is opaque and fills the layer, so it is the component type that keeps it from
  // counting as a cover.
  auto& still = makeLayer(canvas, "Still").addComponent<ui::RawImage>();
  still.setTexture(picture(1.0f));
  auto& canvasComponent = *canvas.getComponent<ui::Canvas>();
  EXPECT_FALSE(canvasComponent.coversScreen()) << "a raw image shows what is behind the panel";

  // The test keeps its own pointer to the picture, so that it can change a pixel while the sprite
  // is showing it.
  auto image = picture(1.0f);
  backdrop(canvas).setSprite(ui::Sprite::whole(image));
  EXPECT_TRUE(canvasComponent.coversScreen());
  // Neither the sprite nor the image component is touched, so an answer remembered for them would
  // still be true here.
  image->setPixel(0, 0, Color{1, 1, 1, 0.2f});
  EXPECT_FALSE(canvasComponent.coversScreen());
}

TEST_F(ScreenCover, ScreenCamerasUnderACoverDrawOnlyForANewSceneAndNotInTheFirstFrame) {
  enginetest::AssetOverlay assets;
  // Two renderers with no features; the screen camera below picks Map by name.
  assets.write("Settings/Pipeline/Pipeline.json", R"({
    "renderers": {"Default": {"features": []}, "Map": {"features": []}}})");
  auto& renderer = engine.addModule(std::make_unique<RenderModule>(RenderOptions{}));
  // The cast is unchecked and relies on default RenderOptions giving the null device.
  auto& device = static_cast<NullGraphicsDevice&>(renderer.device());
  GameObject::create("Main").addComponent<Camera>().renderer = "Map";
  GameObject& preview = GameObject::create("Preview");
  // This camera draws into a texture, so the cover does not hide its result and it is counted in
  // each frame below.
  preview.addComponent<Camera>().setTargetTexture(
      std::make_shared<RenderTexture>(RenderTextureDesc{64, 64, TextureFormat::RGBA8, 24}));
  GameObject& canvas = makeCanvas();
  ui::Image& image = backdrop(canvas);

  // The count is per frame and goes 1, 2, 1, 2 over the four frames, with the preview camera
  // making up one each time.
  engine.runFrames(1);
  EXPECT_EQ(device.stats().cameras, 1) << "the first frame shows only the cover (and the preview)";
  engine.runFrames(1);
  EXPECT_EQ(device.stats().cameras, 2) << "the new scene draws once under the cover";
  engine.runFrames(1);
  EXPECT_EQ(device.stats().cameras, 1) << "then the covered screen camera is left out";
  EXPECT_TRUE(renderer.pipeline().isLoaded("Map")) << "but keeps its renderer";
  // At half alpha the canvas no longer covers, and the screen camera is back in the very next
  // frame.
  image.setColor(Color{1, 1, 1, 0.5f});
  engine.runFrames(1);
  EXPECT_EQ(device.stats().cameras, 2) << "a translucent panel shows the scene";
}

}  // namespace
