/*
 * Renders whole frames without a display and judges them by reading pixels back. The scene
 * combines a lit box, a text label and overlays that add themselves to a global registry, which
 * the renderer draws in order over the camera's picture. Each check samples places chosen so that
 * just one of these can explain the colour. Overlays live on the stack and are declared after the
 * engine, so they leave the registry before it shuts down.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayRegistry.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/window/WindowModule.h"

namespace {

using namespace engine;

// A filled rectangle over the frame at a given order.
class Panel : public Overlay2D {
 public:
  Panel(int order, Rect rect, Color color) : order_(order), rect_(rect), color_(color) {
    // The registry receives a bare pointer, so the object must stay at this address while
    // registered, and the destructor has to take it out again.
    OverlayRegistry::add(this);
  }
  ~Panel() override { OverlayRegistry::remove(this); }
  int overlayOrder() const override { return order_; }
  void drawOverlay(Draw2D& draw) override {
    Vec2 a{rect_.x, rect_.y}, b{rect_.xMax(), rect_.y}, c{rect_.xMax(), rect_.yMax()},
        d{rect_.x, rect_.yMax()};
    // Two triangles, a-b-c and a-c-d, make the rectangle. With no picture given, the vertex colour
    // alone fills it.
    draw.triangles({{a, {}, color_},
                    {b, {}, color_},
                    {c, {}, color_},
                    {a, {}, color_},
                    {c, {}, color_},
                    {d, {}, color_}},
                   nullptr);
  }

 private:
  int order_;
  Rect rect_;
  Color color_;
};

// A picture drawn inside a clip rectangle smaller than the picture.
class Picture : public Overlay2D {
 public:
  Picture() : image(4, 4, Color{1, 1, 1, 1}) { OverlayRegistry::add(this); }
  ~Picture() override { OverlayRegistry::remove(this); }
  // Above both panels of the test, whose orders are 0 and 1.
  int overlayOrder() const override { return 2; }
  void drawOverlay(Draw2D& draw) override {
    Color w = Color::white();
    // The clip covers x from 200 to 230 while the picture reaches to 260, so its right half must
    // disappear.
    draw.pushClip({200, 200, 30, 60});
    draw.triangles({{{200, 200}, {0, 0}, w},
                    {{260, 200}, {1, 0}, w},
                    {{260, 260}, {1, 1}, w},
                    {{200, 200}, {0, 0}, w},
                    {{260, 260}, {1, 1}, w},
                    {{200, 260}, {0, 1}, w}},
                   &image);
    // Each push needs its pop, or the clip would still apply to whatever is drawn next.
    draw.popClip();
  }
  Image image;
};

// Pixel (x, y) counted from the lower-left corner, as the engine's screen is.
Color at(const Image& image, int x, int y) {
  return image.pixel(x, image.height() - 1 - y);
}

// The sum over red, green and blue, from 0 for equal colours to 3 for black against white; alpha
// is left out.
float difference(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(OffscreenRender, LitMeshChineseLabelAndOverlaysReachThePixels) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine engine;
  auto& windows = engine.addModule(std::make_unique<WindowModule>());
  auto& renderer = engine.addModule(
      std::make_unique<RenderModule>(RenderOptions{false, true, 270, 480}, &windows));
  if (!renderer.drawsPixels())
    GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  // The screen takes its size from the render options, and the fixed sample points below depend on
  // that.
  ASSERT_EQ(Screen::width(), 270);

  const Color background{0.1f, 0.1f, 0.3f, 1};
  GameObject& cameraObject = GameObject::create("Camera");
  auto& camera = cameraObject.addComponent<Camera>();
  camera.clear = CameraClear::SolidColor;
  camera.backgroundColor = background;
  cameraObject.transform().setPosition({0, 0, -5});

  GameObject& sun = GameObject::create("Sun");
  sun.addComponent<Light>();
  sun.transform().setEulerAngles({50, 30, 0});

  GameObject& box = GameObject::create("Box");
  auto& mesh = box.addComponent<MeshRenderer>();
  mesh.setMesh(MeshFactory::box({1.5f, 1.5f, 1.5f}));
  mesh.material().setColor(Color{0.9f, 0.6f, 0.2f, 1});
  box.transform().setEulerAngles({20, 30, 0});

  // The two panels overlap for x from 80 to 140 and y from 40 to 100. The sample at (110, 70) lies
  // in both, and the one at (40, 40) in the lower panel alone.
  Panel lower(0, {20, 20, 120, 80}, Color{1, 0, 0, 1});
  Panel higher(1, {80, 40, 120, 80}, Color{0, 1, 0, 1});

  const Rect labelBox{10, 380, 250, 80};
  engine.frame(1.0 / 60);  // the first frame fills the glyph atlas
  TextStyle style;
  style.size = 40;
  style.color = Color::white();
  // The label is queued before the frame that draws it, and that is the frame read back.
  DebugDraw::label("灵石不足", labelBox, style);
  engine.frame(1.0 / 60);

  Image frame;
  ASSERT_TRUE(renderer.device().readFrame(frame));
  ASSERT_EQ(frame.width(), 270);
  ASSERT_EQ(frame.height(), 480);

  EXPECT_LT(difference(at(frame, 5, 200), background), 0.05f) << "background away from all";
  EXPECT_GT(difference(at(frame, 135, 240), background), 0.3f) << "the box at the centre";

  int inked = 0;
  for (int y = static_cast<int>(labelBox.y); y < labelBox.yMax(); ++y) {
    for (int x = static_cast<int>(labelBox.x); x < labelBox.xMax(); ++x) {
      // White differs from this background by 0.9 + 0.9 + 0.7 = 2.5, so a threshold of 1 counts
      // solid glyph pixels and leaves out the faint edges.
      if (difference(at(frame, x, y), background) > 1.0f)
        ++inked;
    }
  }
  // Four 40-pixel glyphs cover a few hundred pixels; empty boxes or nothing would not.
  EXPECT_GT(inked, 300) << "glyph pixels in the label";

  EXPECT_GT(at(frame, 40, 40).r, 0.9f) << "lower overlay alone";
  Color overlap = at(frame, 110, 70);
  EXPECT_GT(overlap.g, 0.9f) << "the higher overlay covers the lower one";
  EXPECT_LT(overlap.r, 0.1f);

  // A picture is uploaded again when it changes, and drawn only inside its clip.
  Picture picture;
  engine.frame(1.0 / 60);
  ASSERT_TRUE(renderer.device().readFrame(frame));
  // Checked while the picture is still white, so that the later loss of red proves the change
  // arrived and not merely that something blue was drawn.
  EXPECT_GT(at(frame, 215, 230).r, 0.9f);
  // Changes the pixels in place: the image object and its address stay the same, so the renderer
  // has to notice the new content and not just a new pointer.
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      picture.image.setPixel(x, y, Color{0, 0, 1, 1});
  }
  engine.frame(1.0 / 60);
  ASSERT_TRUE(renderer.device().readFrame(frame));
  Color inside = at(frame, 215, 230);
  EXPECT_GT(inside.b, 0.9f);
  EXPECT_LT(inside.r, 0.1f);
  // x = 245 is inside the picture but beyond the clip's edge at 230, so it must match the
  // background on the same row.
  EXPECT_LT(difference(at(frame, 245, 230), at(frame, 5, 230)), 0.05f) << "cut by the clip";
}

// The frame's picture starts black whatever the last frame held: a camera that
// clears it whole takes the place of that clear, a frame without one keeps it.
TEST(OffscreenRender, EachFrameStartsFromAClearedPicture) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine engine;
  auto& windows = engine.addModule(std::make_unique<WindowModule>());
  auto& renderer = engine.addModule(
      std::make_unique<RenderModule>(RenderOptions{false, true, 270, 480}, &windows));
  if (!renderer.drawsPixels())
    GTEST_SKIP() << "no OpenGL 3.3 context could be created on this machine";
  const Color background{0.2f, 0.7f, 0.4f, 1};
  GameObject& cameraObject = GameObject::create("Camera");
  auto& camera = cameraObject.addComponent<Camera>();
  camera.clear = CameraClear::SolidColor;
  camera.backgroundColor = background;
  // An overlay drawn without help from a camera, kept in the corner away from the sample at the
  // centre.
  Panel corner(0, {0, 0, 40, 40}, Color{1, 0, 0, 1});

  Image frame;
  engine.frame(1.0 / 60);
  ASSERT_TRUE(renderer.device().readFrame(frame));
  EXPECT_LT(difference(at(frame, 135, 240), background), 0.05f) << "the camera's clear";

  // Disabled, not destroyed: the frame then has no camera to clear it. Black at the centre shows
  // that the green of the previous frame did not remain.
  camera.setEnabled(false);
  engine.frame(1.0 / 60);
  ASSERT_TRUE(renderer.device().readFrame(frame));
  EXPECT_LT(difference(at(frame, 135, 240), Color::black()), 0.05f) << "no camera: black";
  EXPECT_GT(at(frame, 20, 20).r, 0.9f) << "the overlay over it";
}

}  // namespace
