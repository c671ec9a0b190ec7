#pragma once

// Engine-private: the GraphicsDevice on an OpenGL 3.3 core context.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/render/GlDraw2D.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

struct TextureSlot;

class GlGraphicsDevice : public GraphicsDevice {
 public:
  // Loads the GL functions of the current context through `lookup`; throws
  // std::runtime_error when one is missing or a built-in shader fails.
  GlGraphicsDevice(void* (*lookup)(const char*), std::function<void()> present);
  ~GlGraphicsDevice() override;

  bool drawsPixels() const override { return true; }
  void beginFrame(int width, int height) override;
  void createTarget(RenderTexture& texture) override;
  void destroyTarget(RenderTexture& texture) override;
  void clearTarget(RenderTexture& texture, Color color) override;
  void beginCamera(const CameraFrame& frame) override;
  void drawSky(const CameraFrame& frame) override;
  RenderTexture* screenTarget() override { return screen_.get(); }
  void drawInstances(const InstanceBatch& batch, const CameraFrame& frame) override;
  void drawTriangles(const std::vector<DynamicVertex>& vertices, const Material& material,
                     const CameraFrame& frame) override;
  void drawLines(const std::vector<DynamicVertex>& vertices, const CameraFrame& frame) override;
  void blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
            int pass) override;
  Draw2D& draw2D() override { return *draw2D_; }
  void endFrame() override;
  bool readFrame(Image& out) override;
  bool readTarget(const RenderTexture& target, Image& out) override;
  void finish() override;

 private:
  struct GpuTarget {
    unsigned fbo = 0, color = 0, depth = 0;
  };
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int count = 0;
    std::uint64_t version = 0;
    long long lastUsed = 0;
  };
  struct GpuImage {
    unsigned texture = 0;
    std::uint64_t version = 0;
    long long lastUsed = 0;
  };

  void bindTarget(const RenderTexture* target);
  unsigned colorOf(const RenderTexture* target) const;
  unsigned textureOf(const Image* image);
  // Binds the material's "_MainTex" on unit 0 and sets its scale, offset and flip.
  void bindMainTexture(GlProgram& program, const Material& material);
  GpuMesh& upload(const Mesh& mesh);
  void setFog(GlProgram& program, const CameraFrame& frame);
  void trimCaches();

  std::function<void()> present_;
  std::unique_ptr<GlProgram> mesh_, dynamic_, sky_, copy_, radialBlur_;
  std::unique_ptr<GlDraw2D> draw2D_;
  std::unique_ptr<RenderTexture> screen_;
  std::map<std::uint32_t, GpuTarget> targets_;
  std::map<std::uint64_t, GpuMesh> meshes_;
  std::map<std::uint64_t, GpuImage> images_;
  unsigned instanceBuffer_ = 0, dynamicVao_ = 0, dynamicBuffer_ = 0, emptyVao_ = 0;
  unsigned white_ = 0;
  std::uint32_t nextHandle_ = 1;
  int width_ = 0, height_ = 0;
  long long frame_ = 0;
};

}  // namespace engine
