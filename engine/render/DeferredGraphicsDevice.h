#pragma once

// Engine-private: a device made when it is first used, so that the window and
// GL context behind it are made as late as the first frame needs them and the
// driver's loading overlaps the rest of the start.
#include <functional>
#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace engine {

class DeferredGraphicsDevice : public GraphicsDevice {
 public:
  // `make` gives the device when first asked for (a null device when no real one
  // can be made); it is called once.
  explicit DeferredGraphicsDevice(std::function<std::unique_ptr<GraphicsDevice>()> make)
      : make_(std::move(make)) {}

  // The device behind, made now if it has not been.
  GraphicsDevice& made();
  bool isMade() const { return device_ != nullptr; }

  bool drawsPixels() const override {
    return const_cast<DeferredGraphicsDevice*>(this)->made().drawsPixels();
  }
  void prepare(const Material& material, int pass) override { made().prepare(material, pass); }
  void beginFrame(int width, int height) override { made().beginFrame(width, height); }
  void createTarget(RenderTexture& texture) override { made().createTarget(texture); }
  void destroyTarget(RenderTexture& texture) override { made().destroyTarget(texture); }
  void clearTarget(RenderTexture& texture, Color color) override {
    made().clearTarget(texture, color);
  }
  void beginCamera(const CameraFrame& frame) override { made().beginCamera(frame); }
  void drawSky(const CameraFrame& frame) override { made().drawSky(frame); }
  void drawInstances(const InstanceBatch& batch, const CameraFrame& frame) override {
    made().drawInstances(batch, frame);
  }
  void drawTriangles(const std::vector<DynamicVertex>& vertices, const Material& material,
                     const CameraFrame& frame) override {
    made().drawTriangles(vertices, material, frame);
  }
  void drawLines(const std::vector<DynamicVertex>& vertices, const CameraFrame& frame) override {
    made().drawLines(vertices, frame);
  }
  void blit(const RenderTexture* source, RenderTexture* destination, const Material* material,
            int pass) override {
    made().blit(source, destination, material, pass);
  }
  Draw2D& draw2D() override { return made().draw2D(); }
  RenderTexture* screenTarget() override { return made().screenTarget(); }
  void endFrame() override { made().endFrame(); }
  bool readFrame(Image& out) override { return made().readFrame(out); }
  bool readTarget(const RenderTexture& target, Image& out) override {
    return made().readTarget(target, out);
  }
  void finish() override { made().finish(); }

 private:
  std::function<std::unique_ptr<GraphicsDevice>()> make_;
  std::unique_ptr<GraphicsDevice> device_;
};

}  // namespace engine
