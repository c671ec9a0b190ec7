#include "engine/render/GlGraphicsDevice.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/render/GlApi.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture3D.h"
#include "engine/window/DriverAllocations.h"

namespace engine {

namespace {

// Interleaved mesh vertex: position, normal, uv, colour.
constexpr int kMeshFloats = 12;

void attribute(unsigned index, int size, int strideFloats, int offsetFloats) {
  gl::EnableVertexAttribArray(index);
  gl::VertexAttribPointer(
      index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(strideFloats * sizeof(float)),
      reinterpret_cast<void*>(static_cast<std::size_t>(offsetFloats) * sizeof(float)));
}

unsigned onePixel(const std::uint8_t (&rgba)[4]) {
  unsigned texture = 0;
  gl::GenTextures(1, &texture);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

int roundToInt(float v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

GlGraphicsDevice::GlGraphicsDevice(void* (*lookup)(const char*), std::function<void()> present)
    : present_(std::move(present)) {
  const char* missing = nullptr;
  if (!gl::load(lookup, &missing))
    throw std::runtime_error(std::string("OpenGL function missing: ") + missing);
  Log::info("OpenGL ", reinterpret_cast<const char*>(gl::GetString(GL_VERSION)), " on ",
            reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)));
  gl::GenBuffers(1, &instanceBuffer_);
  gl::GenVertexArrays(1, &emptyVao_);
  gl::GenVertexArrays(1, &dynamicVao_);
  gl::GenBuffers(1, &dynamicBuffer_);
  gl::BindVertexArray(dynamicVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
  // DynamicVertex: position (3), uv (2), colour (4), at the mesh locations 0, 2, 3.
  attribute(0, 3, 9, 0);
  attribute(2, 2, 9, 3);
  attribute(3, 4, 9, 5);
  gl::BindVertexArray(0);
  white_ = onePixel({255, 255, 255, 255});
  black_ = onePixel({0, 0, 0, 255});
  const std::uint8_t whiteVoxel[4] = {255, 255, 255, 255};
  gl::GenTextures(1, &whiteVolume_);
  gl::BindTexture(GL_TEXTURE_3D, whiteVolume_);
  gl::TexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, 1, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whiteVoxel);
  gl::TexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The renderer's own shaders must be there, but like every other program they
  // are compiled when first drawn: start-up pays only for what its first frame shows.
  sky_ = ShaderLibrary::find("Hidden/Sky");
  copy_ = ShaderLibrary::find("Blit");
  overlay_ = ShaderLibrary::find("Hidden/UI");
  for (auto [shader, name] :
       {std::pair{sky_, "Hidden/Sky"}, {copy_, "Blit"}, {overlay_, "Hidden/UI"}}) {
    if (!shader)
      throw std::runtime_error(std::string("the renderer's shader \"") + name + "\" is missing");
  }
  draw2D_ =
      std::make_unique<GlDraw2D>([this] { return programFor(*overlay_, plainMaterial_, 0); },
                                 [this](const Image* image) { return textureOf(image); },
                                 [this](const RenderTexture* target) { return colorOf(target); });
}

GlGraphicsDevice::~GlGraphicsDevice() {
  draw2D_.reset();
  if (screen_)
    destroyTarget(*screen_);
  for (auto& [handle, t] : targets_) {
    gl::DeleteFramebuffers(1, &t.fbo);
    gl::DeleteFramebuffers(1, &t.colorFbo);
    gl::DeleteTextures(1, &t.color);
    if (t.depth)
      gl::DeleteTextures(1, &t.depth);
  }
  for (auto& [id, m] : meshes_) {
    gl::DeleteVertexArrays(1, &m.vao);
    gl::DeleteBuffers(1, &m.vbo);
    gl::DeleteBuffers(1, &m.ibo);
  }
  for (auto& [id, i] : images_)
    gl::DeleteTextures(1, &i.texture);
  for (auto& [id, v] : volumes_)
    gl::DeleteTextures(1, &v.texture);
  gl::DeleteTextures(1, &whiteVolume_);
  gl::DeleteTextures(1, &white_);
  gl::DeleteTextures(1, &black_);
  programs_.clear();
  gl::DeleteBuffers(1, &instanceBuffer_);
  gl::DeleteBuffers(1, &dynamicBuffer_);
  gl::DeleteVertexArrays(1, &dynamicVao_);
  gl::DeleteVertexArrays(1, &emptyVao_);
}

void GlGraphicsDevice::beginFrame(int width, int height) {
  if (!screen_ || width != width_ || height != height_) {
    if (screen_)
      destroyTarget(*screen_);
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    screen_ = std::make_unique<RenderTexture>(
        RenderTextureDesc{width_, height_, TextureFormat::RGBA8, 24});
    createTarget(*screen_);
  }
  screenClearPending_ = true;
}

void GlGraphicsDevice::createTarget(RenderTexture& texture) {
  GpuTarget t;
  gl::GenTextures(1, &t.color);
  gl::BindTexture(GL_TEXTURE_2D, t.color);
  bool hdr = texture.desc().format == TextureFormat::RGBA16F;
  gl::TexImage2D(GL_TEXTURE_2D, 0, hdr ? GL_RGBA16F : GL_RGBA8, texture.width(), texture.height(),
                 0, GL_RGBA, hdr ? GL_FLOAT : GL_UNSIGNED_BYTE, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl::GenFramebuffers(1, &t.colorFbo);
  gl::BindFramebuffer(GL_FRAMEBUFFER, t.colorFbo);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  gl::GenFramebuffers(1, &t.fbo);
  gl::BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  if (texture.desc().depthBits > 0) {
    // A texture, not a renderbuffer: passes read the camera's depth.
    gl::GenTextures(1, &t.depth);
    gl::BindTexture(GL_TEXTURE_2D, t.depth);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texture.width(), texture.height(), 0,
                   GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
  }
  if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::error("render target ", texture.width(), "x", texture.height(), " is incomplete");
  texture.setHandle(nextHandle_++);
  targets_[texture.handle()] = t;
}

void GlGraphicsDevice::destroyTarget(RenderTexture& texture) {
  auto it = targets_.find(texture.handle());
  if (it == targets_.end())
    return;
  gl::DeleteFramebuffers(1, &it->second.fbo);
  gl::DeleteFramebuffers(1, &it->second.colorFbo);
  gl::DeleteTextures(1, &it->second.color);
  if (it->second.depth)
    gl::DeleteTextures(1, &it->second.depth);
  targets_.erase(it);
  texture.setHandle(0);
}

void GlGraphicsDevice::bindTarget(const RenderTexture* target, bool colorOnly) {
  if (!target)
    target = screen_.get();
  auto it = targets_.find(target->handle());
  unsigned fbo = it == targets_.end() ? 0 : colorOnly ? it->second.colorFbo : it->second.fbo;
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl::Viewport(0, 0, target->width(), target->height());
  if (target == screen_.get())
    clearScreenIfPending();
}

void GlGraphicsDevice::clearScreenIfPending() {
  if (!screenClearPending_ || !screen_)
    return;
  screenClearPending_ = false;
  clearTarget(*screen_, Color::black());
}

unsigned GlGraphicsDevice::colorOf(const RenderTexture* target) const {
  auto it = target ? targets_.find(target->handle()) : targets_.end();
  return it == targets_.end() ? white_ : it->second.color;
}

unsigned GlGraphicsDevice::depthOf(const RenderTexture* target) const {
  auto it = target ? targets_.find(target->handle()) : targets_.end();
  // Without a depth buffer everything lies on the far plane.
  return it == targets_.end() || !it->second.depth ? white_ : it->second.depth;
}

unsigned GlGraphicsDevice::volumeOf(const Texture3D* volume) {
  GpuImage& entry = volumes_[volume->id()];
  entry.lastUsed = frame_;
  if (entry.texture)
    return entry.texture;
  gl::GenTextures(1, &entry.texture);
  gl::BindTexture(GL_TEXTURE_3D, entry.texture);
  gl::TexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl::TexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  gl::TexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_REPEAT);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, volume->width(), volume->height(), volume->depth(), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, volume->voxels().data());
  return entry.texture;
}

void GlGraphicsDevice::clearTarget(RenderTexture& texture, Color color) {
  if (&texture == screen_.get())
    screenClearPending_ = false;
  bindTarget(&texture);
  gl::DepthMask(GL_TRUE);
  gl::ClearColor(color.r, color.g, color.b, color.a);
  gl::ClearDepth(1.0);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

unsigned GlGraphicsDevice::textureOf(const Image* image) {
  if (!image || image->width() <= 0 || image->height() <= 0)
    return white_;
  GpuImage& entry = images_[image->id()];
  entry.lastUsed = frame_;
  if (!entry.texture) {
    gl::GenTextures(1, &entry.texture);
    gl::BindTexture(GL_TEXTURE_2D, entry.texture);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = image->tiling() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
  if (entry.version != image->version()) {
    gl::BindTexture(GL_TEXTURE_2D, entry.texture);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, image->pixels().data());
    entry.version = image->version();
  }
  return entry.texture;
}

GlGraphicsDevice::GpuMesh& GlGraphicsDevice::upload(const Mesh& mesh) {
  GpuMesh& m = meshes_[mesh.id()];
  m.lastUsed = frame_;
  if (m.vao && m.version == mesh.version())
    return m;
  if (!m.vao) {
    gl::GenVertexArrays(1, &m.vao);
    gl::GenBuffers(1, &m.vbo);
    gl::GenBuffers(1, &m.ibo);
  }
  std::vector<float> data;
  data.reserve(mesh.positions.size() * kMeshFloats);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    Vec3 p = mesh.positions[i];
    Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3::up();
    Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
    Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
  }
  gl::BindVertexArray(m.vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, m.vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
  attribute(0, 3, kMeshFloats, 0);
  attribute(1, 3, kMeshFloats, 3);
  attribute(2, 2, kMeshFloats, 6);
  attribute(3, 4, kMeshFloats, 8);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
  // The instance matrices come from the shared instance buffer, one per copy.
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (unsigned col = 0; col < 4; ++col) {
    attribute(4 + col, 4, 16, static_cast<int>(col * 4));
    gl::VertexAttribDivisor(4 + col, 1);
  }
  gl::BindVertexArray(0);
  m.count = static_cast<int>(mesh.indices.size());
  m.version = mesh.version();
  return m;
}

void GlGraphicsDevice::setFog(GlProgram& program, const CameraFrame& frame) {
  program.set("uFog", frame.fog ? 1 : 0);
  program.set("uFogColor", frame.fogColor);
  program.set("uFogRange", frame.fogStart, frame.fogEnd);
  program.set("uCameraPos", frame.position);
}

void GlGraphicsDevice::beginCamera(const CameraFrame& frame) {
  // The camera clears its whole target, the frame's picture too.
  if (!frame.target || frame.target == screen_.get())
    screenClearPending_ = false;
  bindTarget(frame.target);
  gl::DepthMask(GL_TRUE);
  Color c = frame.clear == CameraClear::Sky ? frame.skyHorizon : frame.background;
  gl::ClearColor(c.r, c.g, c.b, 1.0f);
  gl::ClearDepth(1.0);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gl::Disable(GL_CULL_FACE);
  gl::Disable(GL_BLEND);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
}

void GlGraphicsDevice::drawSky(const CameraFrame& frame) {
  bindTarget(frame.target);
  // At the far plane with the depth test on: only pixels nothing covers are shaded.
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::DepthMask(GL_FALSE);
  gl::Disable(GL_BLEND);
  GlProgram* sky = programFor(*sky_, plainMaterial_, 0);
  if (!sky)
    return;
  sky->use();
  float tanY = std::tan(frame.fieldOfView * 0.5f * kDeg2Rad);
  sky->set("uCameraRotation", Mat4::rotation(frame.rotation));
  sky->set("uTanHalfFov", tanY * frame.aspect, tanY);
  sky->set("uTop", frame.skyTop);
  sky->set("uHorizon", frame.skyHorizon);
  sky->set("uBottom", frame.skyBottom);
  Vec4 painted = frame.skyPainted;
  sky->set("uSkyPainted", painted.x, painted.y, painted.z, painted.w);
  bool leavesOut = !(painted == Vec4{});
  if (leavesOut)
    gl::Enable(GL_CLIP_DISTANCE0);
  gl::BindVertexArray(emptyVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::BindVertexArray(0);
  if (leavesOut)
    gl::Disable(GL_CLIP_DISTANCE0);
  gl::DepthMask(GL_TRUE);
}

void GlGraphicsDevice::drawInstances(const InstanceBatch& batch, const CameraFrame& frame) {
  if (!batch.mesh || batch.transforms.empty())
    return;
  const Material& material = *batch.material;
  const Shader* shader = ShaderLibrary::find(material.shader());
  if (!shader)
    shader = ShaderLibrary::find("Lit");
  GlProgram* program = shader ? programFor(*shader, material, 0) : nullptr;
  if (!program)
    return;
  GpuMesh& m = upload(*batch.mesh);
  bindTarget(frame.target);
  gl::Enable(GL_DEPTH_TEST);
  // Clockwise seen from outside is clockwise on screen in this left-handed view.
  if (material.getFloat("_Cull", 1.0f) != 0.0f) {
    gl::Enable(GL_CULL_FACE);
    gl::FrontFace(GL_CW);
    gl::CullFace(GL_BACK);
  } else {
    gl::Disable(GL_CULL_FACE);
  }
  setBlend(shader->passes()[0].blend, material.transparent());
  gl::DepthMask(material.transparent() ? GL_FALSE : GL_TRUE);
  program->use();
  program->set("uViewProj", frame.projection * frame.view);
  program->set("uLightDir", frame.lightDirection);
  program->set("uLightColor", frame.lightColor);
  program->set("uAmbient", frame.ambient);
  setFog(*program, frame);
  bindProperties(*program, *shader, &material, nullptr);
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.transforms.size() * sizeof(Mat4)),
                 batch.transforms.data(), GL_STREAM_DRAW);
  gl::BindVertexArray(m.vao);
  auto copies = static_cast<GLsizei>(batch.transforms.size());
  if (batch.ranges.empty()) {
    gl::DrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr, copies);
  } else {
    for (const auto& [first, count] : batch.ranges) {
      gl::DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(first * sizeof(std::uint32_t)), copies);
    }
  }
  gl::BindVertexArray(0);
  gl::Disable(GL_CULL_FACE);
  gl::DepthMask(GL_TRUE);
}

void GlGraphicsDevice::setDynamicConstants() {
  gl::VertexAttrib4f(1, 0.0f, 1.0f, 0.0f, 0.0f);
  for (unsigned col = 0; col < 4; ++col) {
    gl::VertexAttrib4f(4 + col, col == 0 ? 1.0f : 0.0f, col == 1 ? 1.0f : 0.0f,
                       col == 2 ? 1.0f : 0.0f, col == 3 ? 1.0f : 0.0f);
  }
}

void GlGraphicsDevice::drawTriangles(const std::vector<DynamicVertex>& vertices,
                                     const Material& material, const CameraFrame& frame) {
  if (vertices.empty())
    return;
  const Shader* shader = ShaderLibrary::find(material.shader());
  GlProgram* program = shader ? programFor(*shader, material, 0) : nullptr;
  if (!program)
    return;
  bindTarget(frame.target);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthMask(GL_FALSE);
  setBlend(shader->passes()[0].blend, true);
  program->use();
  program->set("uViewProj", frame.projection * frame.view);
  // Lines and particles stay clear of the fog.
  program->set("uFog", 0);
  bindProperties(*program, *shader, &material, nullptr);
  gl::BindVertexArray(dynamicVao_);
  setDynamicConstants();
  gl::BindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DynamicVertex)),
                 vertices.data(), GL_STREAM_DRAW);
  gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  gl::BindVertexArray(0);
  gl::DepthMask(GL_TRUE);
  gl::Disable(GL_BLEND);
}

void GlGraphicsDevice::drawLines(const std::vector<DynamicVertex>& vertices,
                                 const CameraFrame& frame) {
  if (vertices.empty())
    return;
  const Shader* shader = ShaderLibrary::find(plainMaterial_.shader());
  GlProgram* program = shader ? programFor(*shader, plainMaterial_, 0) : nullptr;
  if (!program)
    return;
  bindTarget(frame.target);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_BLEND);
  program->use();
  program->set("uViewProj", frame.projection * frame.view);
  program->set("uFog", 0);
  bindProperties(*program, *shader, &plainMaterial_, nullptr);
  gl::BindVertexArray(dynamicVao_);
  setDynamicConstants();
  gl::BindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DynamicVertex)),
                 vertices.data(), GL_STREAM_DRAW);
  gl::DrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
  gl::BindVertexArray(0);
  gl::Enable(GL_DEPTH_TEST);
}

void GlGraphicsDevice::blit(const RenderTexture* source, RenderTexture* destination,
                            const Material* material, int pass) {
  // Copies also run outside the frame (a snapshot when a panel starts), where
  // the driver's lasting allocations are not yet set aside.
  DriverAllocations driverWork;
  const RenderTexture* to = destination ? destination : screen_.get();
  if (!source || source == to)
    return;
  if (source == screen_.get())
    clearScreenIfPending();
  const Shader* shader = ShaderLibrary::findWithPass(material ? material->shader() : "Blit", pass);
  if (!shader)
    return;
  const Material& used = material ? *material : plainMaterial_;
  GlProgram* program = programFor(*shader, used, pass);
  if (!program)
    return;
  bindTarget(to, true);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_SCISSOR_TEST);
  const ShaderPass& passInfo = shader->passes()[static_cast<std::size_t>(pass)];
  setBlend(passInfo.blend, false);
  if (passInfo.clipDistance)
    gl::Enable(GL_CLIP_DISTANCE0);
  program->use();
  bindProperties(*program, *shader, material, source);
  gl::BindVertexArray(emptyVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::BindVertexArray(0);
  gl::Disable(GL_CLIP_DISTANCE0);
  gl::Disable(GL_BLEND);
  gl::Enable(GL_DEPTH_TEST);
}

void GlGraphicsDevice::setBlend(PassBlend blend, bool transparent) {
  if (blend == PassBlend::Default)
    blend = transparent ? PassBlend::Alpha : PassBlend::Off;
  if (blend == PassBlend::Off) {
    gl::Disable(GL_BLEND);
    return;
  }
  gl::Enable(GL_BLEND);
  if (blend == PassBlend::Alpha)
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else
    gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlProgram* GlGraphicsDevice::programFor(const Shader& shader, const Material& material, int pass) {
  ShaderVariant variant = shader.variantFor(material, pass);
  auto it = programs_.find(variant);
  if (it != programs_.end())
    return it->second.get();
  std::unique_ptr<GlProgram> program;
  try {
    program = std::make_unique<GlProgram>("\"" + shader.name() + "\"", shader.vertexSource(variant),
                                          shader.fragmentSource(variant));
  } catch (const std::exception& e) {
    // Kept as a failure so that the frame does not try again every draw.
    ShaderLibrary::reportOnce(e.what());
  }
  return programs_.emplace(variant, std::move(program)).first->second.get();
}

void GlGraphicsDevice::prepare(const Material& material, int pass) {
  if (const Shader* shader = ShaderLibrary::findWithPass(material.shader(), pass))
    programFor(*shader, material, pass);
}

GlGraphicsDevice::BoundTexture GlGraphicsDevice::textureFor(const std::string& name,
                                                            const Shader& shader,
                                                            const Material* material,
                                                            const RenderTexture* source) {
  BoundTexture bound;
  if (source && name == "_MainTex") {
    bound.texture = colorOf(source);
    bound.width = source->width();
    bound.height = source->height();
    return bound;
  }
  const TextureSlot* slot = material ? material->texture(name) : nullptr;
  if (slot) {
    bound.scale = slot->scale;
    bound.offset = slot->offset;
  }
  if (slot && slot->image && slot->image->width() > 0) {
    bound.texture = textureOf(slot->image.get());
    bound.width = slot->image->width();
    bound.height = slot->image->height();
    bound.upright = true;
    bound.fromMaterial = true;
    return bound;
  }
  if (slot && slot->target) {
    bound.texture = colorOf(slot->target);
    bound.width = slot->target->width();
    bound.height = slot->target->height();
    bound.fromMaterial = true;
    return bound;
  }
  if (const ShaderGlobals::Texture* global = ShaderGlobals::findTexture(name);
      global && global->target) {
    bound.texture = global->depth ? depthOf(global->target) : colorOf(global->target);
    bound.width = global->target->width();
    bound.height = global->target->height();
    return bound;
  }
  const ShaderDefault* d = shader.defaultOf(name);
  bound.texture = d && d->texture == "black" ? black_ : white_;
  return bound;
}

void GlGraphicsDevice::bindProperties(GlProgram& program, const Shader& shader,
                                      const Material* material, const RenderTexture* source) {
  for (const GlProgram::Property& p : program.properties()) {
    switch (p.type) {
      case GlProgram::Type::Sampler2D: {
        BoundTexture t = textureFor(p.name, shader, material, source);
        gl::ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(p.unit));
        gl::BindTexture(GL_TEXTURE_2D, t.texture);
        if (p.name == "_MainTex")
          program.set("uMainTexSet", t.fromMaterial ? 1 : 0);
        break;
      }
      case GlProgram::Type::Sampler3D: {
        const TextureSlot* slot = material ? material->texture(p.name) : nullptr;
        gl::ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(p.unit));
        gl::BindTexture(GL_TEXTURE_3D,
                        slot && slot->volume ? volumeOf(slot->volume.get()) : whiteVolume_);
        break;
      }
      case GlProgram::Type::Float:
      case GlProgram::Type::Int: {
        float value = 0.0f;
        if (const float* f = material ? material->findFloat(p.name) : nullptr)
          value = *f;
        else if (const float* g = ShaderGlobals::findFloat(p.name))
          value = *g;
        else if (const ShaderDefault* d = shader.defaultOf(p.name))
          value = d->number;
        if (p.type == GlProgram::Type::Int)
          gl::Uniform1i(p.location, roundToInt(value));
        else
          gl::Uniform1f(p.location, value);
        break;
      }
      case GlProgram::Type::Vec2:
      case GlProgram::Type::Vec3:
      case GlProgram::Type::Vec4: {
        Vec4 v;
        if (p.derived != GlProgram::Derived::None) {
          BoundTexture t = textureFor(p.texture, shader, material, source);
          if (p.derived == GlProgram::Derived::TexelSize) {
            v = {1.0f / static_cast<float>(t.width), 1.0f / static_cast<float>(t.height),
                 static_cast<float>(t.width), static_cast<float>(t.height)};
          } else if (t.upright) {
            // v' = 1 - (v * scale + offset): the picture's top row is its first.
            v = {t.scale.x, -t.scale.y, t.offset.x, 1.0f - t.offset.y};
          } else {
            v = {t.scale.x, t.scale.y, t.offset.x, t.offset.y};
          }
        } else if (const Vec4* own = material ? material->findVector(p.name) : nullptr) {
          v = *own;
        } else if (const Color* c = material ? material->findColor(p.name) : nullptr) {
          v = {c->r, c->g, c->b, c->a};
        } else if (const Vec4* g = ShaderGlobals::findVector(p.name)) {
          v = *g;
        } else if (const ShaderDefault* d = shader.defaultOf(p.name)) {
          v = d->kind == ShaderDefault::Kind::Vector ? d->vector : Vec4{d->number, 0, 0, 0};
        }
        if (p.type == GlProgram::Type::Vec2)
          gl::Uniform2f(p.location, v.x, v.y);
        else if (p.type == GlProgram::Type::Vec3)
          gl::Uniform3f(p.location, v.x, v.y, v.z);
        else
          gl::Uniform4f(p.location, v.x, v.y, v.z, v.w);
        break;
      }
      case GlProgram::Type::Mat4: {
        const Mat4* m = ShaderGlobals::findMatrix(p.name);
        Mat4 value = m ? *m : Mat4::identity();
        gl::UniformMatrix4fv(p.location, 1, GL_FALSE, value.m.data());
        break;
      }
      default:
        break;
    }
  }
  gl::ActiveTexture(GL_TEXTURE0);
}

void GlGraphicsDevice::endFrame() {
  bindTarget(screen_.get());
  draw2D_->flush(width_, height_);
  if (present_) {
    showScreen();
    present_();
  }
  ++frame_;
  if (frame_ % 300 == 0)
    trimCaches();
}

void GlGraphicsDevice::showScreen() {
  // Drawn through the copy shader rather than glBlitFramebuffer: a software
  // driver builds its own copy shader for a blit to the window on every start,
  // while the program's compiled form is kept in the driver's cache.
  GlProgram* copy = programFor(*copy_, plainMaterial_, 0);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!copy)
    return;
  gl::Viewport(0, 0, width_, height_);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_BLEND);
  gl::Disable(GL_SCISSOR_TEST);
  gl::Disable(GL_CULL_FACE);
  copy->use();
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, colorOf(screen_.get()));
  gl::BindVertexArray(emptyVao_);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  gl::BindVertexArray(0);
  gl::Enable(GL_DEPTH_TEST);
}

bool GlGraphicsDevice::readFrame(Image& out) {
  return screen_ && readTarget(*screen_, out);
}

bool GlGraphicsDevice::readTarget(const RenderTexture& target, Image& out) {
  DriverAllocations driverWork;
  if (targets_.find(target.handle()) == targets_.end())
    return false;
  bindTarget(&target);
  const int w = target.width(), h = target.height();
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  out.resize(w, h);
  auto& pixels = out.mutablePixels();
  const std::size_t stride = static_cast<std::size_t>(w) * 4;
  // GL rows start at the bottom; the picture's at the top.
  for (int y = 0; y < h; ++y) {
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * stride), stride,
                pixels.begin() + static_cast<std::ptrdiff_t>(y * stride));
  }
  for (std::size_t i = 3; i < pixels.size(); i += 4)
    pixels[i] = 255;
  return true;
}

void GlGraphicsDevice::finish() {
  gl::Finish();
}

void GlGraphicsDevice::trimCaches() {
  // Meshes and pictures not drawn for a while are probably gone; a later draw
  // uploads them again.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastUsed > 600) {
      gl::DeleteVertexArrays(1, &it->second.vao);
      gl::DeleteBuffers(1, &it->second.vbo);
      gl::DeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = volumes_.begin(); it != volumes_.end();) {
    if (frame_ - it->second.lastUsed > 600) {
      gl::DeleteTextures(1, &it->second.texture);
      it = volumes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = images_.begin(); it != images_.end();) {
    if (frame_ - it->second.lastUsed > 600) {
      gl::DeleteTextures(1, &it->second.texture);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
