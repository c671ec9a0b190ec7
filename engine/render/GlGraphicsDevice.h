#pragma once

// Engine-private: the GraphicsDevice on an OpenGL 3.3 core context.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/GlDraw2D.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

struct TextureSlot;
class Texture3D;

class GlGraphicsDevice : public GraphicsDevice {
 public:
  // Loads the GL functions of the current context through `lookup`; throws
  // std::runtime_error when one is missing or the description of one of the
  // renderer's own shaders (sky, copy, 2D) is. Every shader is compiled when first
  // drawn or prepared, one program per pass and keyword set. `present` shows the
  // window's picture once the frame's has been copied there; without it (an
  // offscreen surface nobody sees) the frame stays in the screen target, where
  // pictures are read.
  GlGraphicsDevice(void* (*lookup)(const char*), std::function<void()> present);
  ~GlGraphicsDevice() override;

  bool drawsPixels() const override { return true; }
  void prepare(const Material& material, int pass) override;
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
  // A target draws through `fbo`; copies draw through `colorFbo`, which has no
  // depth attached, so that a pass may read the depth while it writes the colour.
  struct GpuTarget {
    unsigned fbo = 0, colorFbo = 0, color = 0, depth = 0;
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
  // A texture as a shader property sees it.
  struct BoundTexture {
    unsigned texture = 0;
    int width = 1, height = 1;
    Vec2 scale{1, 1}, offset;
    bool upright = false;  // a picture from memory: rows go top first
    bool fromMaterial = false;
  };

  void bindTarget(const RenderTexture* target, bool colorOnly = false);
  // Clears the frame's picture if the frame has not drawn or cleared it yet.
  void clearScreenIfPending();
  unsigned colorOf(const RenderTexture* target) const;
  unsigned depthOf(const RenderTexture* target) const;
  unsigned textureOf(const Image* image);
  unsigned volumeOf(const Texture3D* volume);
  GpuMesh& upload(const Mesh& mesh);
  void setFog(GlProgram& program, const CameraFrame& frame);
  void trimCaches();

  // The program of a shader's pass for the material's keywords, compiled on
  // first use; null (logged once) when it cannot be built.
  GlProgram* programFor(const Shader& shader, const Material& material, int pass);
  // Copies the frame's picture to the window.
  void showScreen();
  // Every material property the program reads: the material's value, else the
  // global one, else the shader's default. `source` stands in for "_MainTex".
  void bindProperties(GlProgram& program, const Shader& shader, const Material* material,
                      const RenderTexture* source);
  BoundTexture textureFor(const std::string& name, const Shader& shader, const Material* material,
                          const RenderTexture* source);
  void setBlend(PassBlend blend, bool transparent);
  // Lines and particles have no normal and no model matrix of their own.
  void setDynamicConstants();

  std::function<void()> present_;
  std::map<ShaderVariant, std::unique_ptr<GlProgram>> programs_;
  Material plainMaterial_{"Unlit"};
  const Shader* sky_ = nullptr;
  const Shader* copy_ = nullptr;
  const Shader* overlay_ = nullptr;
  std::unique_ptr<GlDraw2D> draw2D_;
  std::unique_ptr<RenderTexture> screen_;
  std::map<std::uint32_t, GpuTarget> targets_;
  std::map<std::uint64_t, GpuMesh> meshes_;
  std::map<std::uint64_t, GpuImage> images_;
  std::map<std::uint64_t, GpuImage> volumes_;
  unsigned instanceBuffer_ = 0, dynamicVao_ = 0, dynamicBuffer_ = 0, emptyVao_ = 0;
  unsigned white_ = 0, black_ = 0, whiteVolume_ = 0;
  std::uint32_t nextHandle_ = 1;
  int width_ = 0, height_ = 0;
  long long frame_ = 0;
  // The frame's picture is cleared when first used, unless a camera clears it
  // whole first: a full-screen clear costs the software rasteriser dearly.
  bool screenClearPending_ = false;
};

}  // namespace engine
