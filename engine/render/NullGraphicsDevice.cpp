/*
 * Answers draw calls with numbers instead of pixels. beginFrame clears the counts, the calls that
 * follow add to them, and those that bring a material pass it through prepare, which builds the
 * shader source of a variant the first time it turns up. beginCamera keeps one colour, and that
 * colour is what readFrame and readTarget fill their image with, so both show the last camera
 * begun.
 */
#include "engine/render/NullGraphicsDevice.h"

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/ShaderPreprocessor.h"

namespace engine {

void NullGraphicsDevice::beginFrame(int width, int height) {
  width_ = width;
  height_ = height;
  // The list of blits keeps its room, so that a steady frame allocates nothing.
  std::vector<std::string> blits = std::move(stats_.blits);
  blits.clear();
  stats_ = {};
  stats_.blits = std::move(blits);
  draw2D_.beginFrame();
}

void NullGraphicsDevice::createTarget(RenderTexture& texture) {
  // Handles count up from 1, which leaves 0 to mean a texture that has no target.
  texture.setHandle(nextHandle_++);
  ++liveTargets_;
}

void NullGraphicsDevice::destroyTarget(RenderTexture& texture) {
  texture.setHandle(0);
  --liveTargets_;
}

void NullGraphicsDevice::beginCamera(const CameraFrame& frame) {
  ++stats_.cameras;
  lastBackground_ = frame.clear == CameraClear::Sky ? frame.skyHorizon : frame.background;
}

void NullGraphicsDevice::prepare(const Material& material, int pass) {
  const Shader* shader = ShaderLibrary::findWithPass(material.shader(), pass);
  if (!shader)
    return;
  ShaderVariant variant = shader->variantFor(material, pass);
  // Recorded before the build, so a variant whose source throws is not built again on later draws;
  // an unknown shader returns above and leaves no record.
  if (!variants_.insert(variant).second)
    return;
  try {
    shader->vertexSource(variant);
    shader->fragmentSource(variant);
  } catch (const ShaderError& e) {
    ShaderLibrary::reportOnce(e.what());
  }
}

void NullGraphicsDevice::drawInstances(const InstanceBatch& batch, const CameraFrame&) {
  if (batch.material)
    prepare(*batch.material, 0);
  ++stats_.batches;
  stats_.instances += static_cast<int>(batch.transforms.size());
}

void NullGraphicsDevice::drawTriangles(const std::vector<DynamicVertex>& vertices,
                                       const Material& material, const CameraFrame&) {
  prepare(material, 0);
  // Three vertices make a triangle; 7 vertices count as 2.
  stats_.dynamicTriangles += static_cast<int>(vertices.size() / 3);
}

void NullGraphicsDevice::drawLines(const std::vector<DynamicVertex>& vertices, const CameraFrame&) {
  prepare(plainMaterial_, 0);
  stats_.debugLines += static_cast<int>(vertices.size() / 2);
}

void NullGraphicsDevice::blit(const RenderTexture*, RenderTexture*, const Material* material,
                              int pass) {
  if (material)
    prepare(*material, pass);
  stats_.blits.push_back(material ? material->shader() : "copy");
}

bool NullGraphicsDevice::readFrame(Image& out) {
  // No pixels were drawn: the picture is the camera's background.
  out.resize(width_, height_, Color{lastBackground_.r, lastBackground_.g, lastBackground_.b, 1});
  // Before the first beginFrame the size is 0 by 0, which gives false and tells the caller there
  // is no frame to save.
  return width_ > 0 && height_ > 0;
}

bool NullGraphicsDevice::readTarget(const RenderTexture& target, Image& out) {
  out.resize(target.width(), target.height(),
             Color{lastBackground_.r, lastBackground_.g, lastBackground_.b, 1});
  return true;
}

}  // namespace engine
