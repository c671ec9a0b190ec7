#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/NullDraw2D.h"
#include "engine/render/Shader.h"

namespace engine {

// The renderer's device for headless runs: it draws nothing and counts what it
// was asked to draw in the latest frame. It reads every shader and builds the
// source of every variant it is asked for, as the GL device would before
// compiling, so that headless runs meet the same shader errors (logged once).
class NullGraphicsDevice : public GraphicsDevice {
 public:
  struct FrameStats {
    int cameras = 0;
    int batches = 0;
    int instances = 0;
    int dynamicTriangles = 0;
    int debugLines = 0;
    std::vector<std::string> blits;  // shader names, "copy" without a material
  };

  bool drawsPixels() const override { return false; }
  void prepare(const Material& material, int pass) override;
  void beginFrame(int width, int height) override;
  void createTarget(RenderTexture& texture) override;
  void destroyTarget(RenderTexture& texture) override;
  void clearTarget(RenderTexture& /*texture*/, Color /*color*/) override {}
  void beginCamera(const CameraFrame& frame) override;
  void drawSky(const CameraFrame& /*frame*/) override {}
  void drawInstances(const InstanceBatch& batch, const CameraFrame& frame) override;
  void drawTriangles(const std::vector<DynamicVertex>& vertices, const Material& material,
                     const CameraFrame& frame) override;
  void drawLines(const std::vector<DynamicVertex>& vertices, const CameraFrame& frame) override;
  void blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
            int pass) override;
  Draw2D& draw2D() override { return draw2D_; }
  void endFrame() override {}
  bool readFrame(Image& out) override;
  bool readTarget(const RenderTexture& target, Image& out) override;

  const FrameStats& stats() const { return stats_; }
  NullDraw2D& nullDraw2D() { return draw2D_; }
  int liveTargets() const { return liveTargets_; }
  // Shader variants (pass and keyword set) asked for so far, each prepared once.
  const std::set<ShaderVariant>& variants() const { return variants_; }

 private:
  NullDraw2D draw2D_;
  FrameStats stats_;
  int width_ = 0;
  int height_ = 0;
  Color lastBackground_ = Color::black();
  int liveTargets_ = 0;
  std::uint32_t nextHandle_ = 1;
  std::set<ShaderVariant> variants_;
  Material plainMaterial_{"Unlit"};
};

}  // namespace engine
