#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Image;
class Material;
class Mesh;

// What one camera sees this frame, with the scene's lighting.
struct CameraFrame {
  Mat4 view;
  Mat4 projection;
  Vec3 position;
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Quat rotation;
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 1.0f;
  RenderTexture* target = nullptr;
  CameraClear clear = CameraClear::Sky;
  Color background;
  Vec3 lightDirection{0.3f, -1.0f, 0.4f};
  Color lightColor = Color::white();
  Color ambient{0.4f, 0.4f, 0.4f, 1.0f};
  bool fog = false;
  Color fogColor;
  float fogStart = 100.0f;
  float fogEnd = 500.0f;
  Color skyTop, skyHorizon, skyBottom;
  // The rays whose sky a pass paints (see RenderPass::paintedSky): drawSky leaves them out.
  Vec4 skyPainted;
};

// Copies of one mesh with one material, one matrix each.
struct InstanceBatch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  std::vector<Mat4> transforms;
  // Index ranges (first, count) to draw; empty draws the whole mesh.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
};

struct DynamicVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
};

// The drawing operations a backend gives the renderer: the GL one on a real
// window or offscreen surface, the null one for headless runs (it only counts).
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  virtual bool drawsPixels() const = 0;
  // Makes the material's shader pass ready for its keywords (compiled on GL, its
  // sources built on the null device) so that its first draw does not pay for it;
  // a failure is logged once, as a draw would.
  virtual void prepare(const Material& material, int pass) = 0;
  virtual void beginFrame(int width, int height) = 0;
  virtual void createTarget(RenderTexture& texture) = 0;
  virtual void destroyTarget(RenderTexture& texture) = 0;
  virtual void clearTarget(RenderTexture& texture, Color color) = 0;
  // Binds the camera's target and clears it to its background (the horizon
  // colour for a sky camera).
  virtual void beginCamera(const CameraFrame& frame) = 0;
  // The sky gradient behind what is drawn so far (drawn after the opaque objects
  // so that covered pixels cost nothing), but for the rays of `frame.skyPainted`.
  virtual void drawSky(const CameraFrame& frame) = 0;
  virtual void drawInstances(const InstanceBatch& batch, const CameraFrame& frame) = 0;
  // Alpha-blended triangles without depth writes (lines, particles).
  virtual void drawTriangles(const std::vector<DynamicVertex>& vertices, const Material& material,
                             const CameraFrame& frame) = 0;
  // Pairs of points drawn as thin lines on top (debug drawing).
  virtual void drawLines(const std::vector<DynamicVertex>& vertices, const CameraFrame& frame) = 0;
  // Copies `source` into `destination` (null: the screen) through the material's
  // shader and pass; no material, or an unknown shader, makes a plain copy.
  virtual void blit(const RenderTexture* source, RenderTexture* destination,
                    const Material* material, int pass) = 0;
  virtual Draw2D& draw2D() = 0;
  // The picture the frame ends in, with a depth buffer, when a camera at full
  // resolution may draw straight into it; null when it must not.
  virtual RenderTexture* screenTarget() { return nullptr; }
  // Draws the queued 2D work and shows the frame.
  virtual void endFrame() = 0;
  // The last finished frame, rows from the top.
  virtual bool readFrame(Image& out) = 0;
  // A render target's picture copied to memory (to show it through Draw2D).
  virtual bool readTarget(const RenderTexture& target, Image& out) = 0;
  // Waits until the GPU has done all work so far (timing).
  virtual void finish() {}
};

}  // namespace engine
