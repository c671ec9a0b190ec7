/*
 * For each game or scene-view camera, addRenderPasses loads the size, textures, counters and ray
 * bounds into one pass object and queues it; execute then hands them to the material and records
 * the blits. Without frame blocking a frame stands alone in a temporary texture. With it, each of
 * the two camera kinds keeps its own texture pair, size, counter and switch, so their running
 * pictures do not mix. The pass is made in create, which must come first, and refers to Set, so a
 * material that GameControl swaps in is used without rebuilding anything.
 */
#include "game/effects/VolumeCloud.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/PassQueue.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"

// Null before the first create and after the feature it points to is destroyed, so readers must
// check it.
VolumeCloud* VolumeCloud::Oneself = nullptr;

namespace {

const std::string kCameraColor = "_CameraColorTexture";
const std::string kMarchTexture = "_CloudMarchTex";

// 8 bits per channel with alpha, no depth.
engine::RenderTextureDesc cloudTexture(int width, int height) {
  return {width, height, engine::TextureFormat::RGBA8, 0};
}

// A vector as the material's shader reads it: the material's own value, else the
// global one, else the shader's default.
engine::Vec4 shaderVector(const engine::Material& material, const std::string& name) {
  // LayerRays bounds the drawing with these values, so they must be the ones the shader uses;
  // otherwise rays that meet the clouds could be left out.
  if (const engine::Vec4* own = material.findVector(name))
    return *own;
  if (const engine::Vec4* global = engine::ShaderGlobals::findVector(name))
    return *global;
  const engine::Shader* shader = engine::ShaderLibrary::find(material.shader());
  const engine::ShaderDefault* fallback = shader ? shader->defaultOf(name) : nullptr;
  return fallback ? fallback->vector : engine::Vec4{};
}

}  // namespace

void VolumeCloud::Setting::serialize(engine::Fields& fields) {
  engine::AssetFields::material(fields, "CloudMaterial", CloudMaterial);
  fields.field("RenderQueue", RenderQueue);
  engine::AssetFields::texture(fields, "BlueNoiseTex", BlueNoiseTex);
  fields.field("RTScale", RTScale);
  fields.field("FrameBlocking", FrameBlocking);
  fields.field("ShieldWidth", ShieldWidth);
  fields.field("IsFrameDebug", IsFrameDebug);
  fields.field("FrameDebug", FrameDebug);
  if (!fields.reading())
    return;
  // The number is also the modulus of the frame counter in addRenderPasses, where 0 would divide
  // by zero.
  if (FrameBlocking != FrameBlock::_Off && FrameBlocking != FrameBlock::_2x2 &&
      FrameBlocking != FrameBlock::_4x4) {
    throw std::invalid_argument("FrameBlocking must be 1, 4 or 16");
  }
  RTScale = std::clamp(RTScale, 0.1f, 1.0f);
  ShieldWidth = std::clamp(ShieldWidth, 100, 600);
  FrameDebug = std::clamp(FrameDebug, 1, 16);
}

// ---------------------------------------------------------------- the pass

VolumeCloud::VolumeCloudRenderPass::VolumeCloudRenderPass(Setting& set, std::string featureName)
    : Set(set), name(std::move(featureName)) {}

void VolumeCloud::VolumeCloudRenderPass::setShaderInputs(engine::Material& material) const {
  material.setTexture("_BlueNoiseTex", Set.BlueNoiseTex);
  // The ratio tells how many noise textures fit across the cloud texture: 960 over 64 gives 15. A
  // missing texture counts as 1 x 1.
  float noiseWidth = Set.BlueNoiseTex ? static_cast<float>(Set.BlueNoiseTex->width()) : 1.0f;
  float noiseHeight = Set.BlueNoiseTex ? static_cast<float>(Set.BlueNoiseTex->height()) : 1.0f;
  material.setVector("_BlueNoiseTexUV", {static_cast<float>(width) / noiseWidth,
                                         static_cast<float>(height) / noiseHeight, 0, 0});
  // The last texel index, not the size: 960 texels give 959.
  material.setInt("_Width", width - 1);
  material.setInt("_Height", height - 1);
  material.setInt("_FrameCount", frameCount);
  material.setVector("_LayerRays", layerRays);
  // New textures, or clouds of the other material, hold nothing to reuse: the
  // shader starts the running picture anew.
  bool reusable = !freshTextures && historyMaterial == &material;
  material.setFloat("_HistoryValid", reusable ? 1.0f : 0.0f);
  std::string_view wanted = Set.FrameBlocking == FrameBlock::_Off   ? "_OFF"
                            : Set.FrameBlocking == FrameBlock::_2x2 ? "_2X2"
                                                                    : "_4X4";
  // Keywords stay set on the material, so the other two are switched off each time; exactly one is
  // left on after a change of mode.
  for (std::string_view keyword : {"_OFF", "_2X2", "_4X4"}) {
    if (keyword == wanted)
      material.enableKeyword(std::string(keyword));
    else
      material.disableKeyword(std::string(keyword));
  }
}

void VolumeCloud::VolumeCloudRenderPass::execute(engine::RenderContext& context,
                                                 const engine::RenderingData&) {
  // Fetched anew on each run because the material can be swapped between frames. Without one the
  // pass ends before it takes a buffer.
  engine::Material* material = Set.CloudMaterial.get();
  if (!material)
    return;
  engine::CommandBuffer* buffer = engine::CommandBufferPool::get(name);
  setShaderInputs(*material);
  if (Set.FrameBlocking == FrameBlock::_Off) {
    int cloud = engine::ShaderGlobals::propertyToId("_CloudTex");
    buffer->getTemporaryRT(cloud, cloudTexture(width, height));
    // Pass 0 draws the clouds into the temporary texture, and pass 1 puts them back into the
    // camera picture.
    buffer->blit(cameraColorTex, engine::RenderTargetId::named(cloud), material, 0);
    buffer->blit(engine::RenderTargetId::named(cloud), cameraColorTex, material, 1);
    // Recorded before the buffer runs, so that the target goes back with it.
    buffer->releaseTemporaryRT(cloud);
    context.executeCommandBuffer(*buffer);
  } else {
    // The pair swaps roles: at rtSwitch 0 texture 0 is read and 1 is written, at 1 the reverse, so
    // the texture written last becomes the next source.
    const engine::RenderTexture* previous = cloudTex[static_cast<std::size_t>(rtSwitch % 2)];
    const engine::RenderTexture* current = cloudTex[static_cast<std::size_t>((rtSwitch + 1) % 2)];
    if (previous && current)
      recordBlockedFrame(*buffer, *material, previous, current);
    context.executeCommandBuffer(*buffer);
  }
  // Both are set only after setShaderInputs has read them: from here on the pair counts as this
  // material's history, and a different material next time starts the picture anew.
  freshTextures = false;
  historyMaterial = material;
  engine::CommandBufferPool::release(buffer);
}

void VolumeCloud::VolumeCloudRenderPass::recordBlockedFrame(engine::CommandBuffer& buffer,
                                                            const engine::Material& material,
                                                            const engine::RenderTexture* previous,
                                                            const engine::RenderTexture* current) {
  // A ray for each 2 x 2 texels (pass 2), widened over them and joined to the
  // running picture (pass 0): a quarter of the marching, which is most of the
  // clouds' cost, for the same soft clouds.
  // (Pass 0 finds the rays' texture by its name while it is held.)
  int rays = engine::ShaderGlobals::propertyToId(kMarchTexture);
  // Halves are rounded up so that an odd last column or row still gets rays: a width of 401 gives
  // 201.
  buffer.getTemporaryRT(rays, cloudTexture((width + 1) / 2, (height + 1) / 2));
  buffer.blit(previous, engine::RenderTargetId::named(rays), &material, 2);
  // The order matters: this pass needs the rays just marched, and the composite below needs the
  // picture written here.
  buffer.blit(previous, current, &material, 0);
  buffer.blit(current, cameraColorTex, &material, 1);
  buffer.releaseTemporaryRT(rays);
}

engine::Vec4 VolumeCloud::VolumeCloudRenderPass::paintedSky() const {
  bool draws =
      Set.CloudMaterial && (Set.FrameBlocking == FrameBlock::_Off || (cloudTex[0] && cloudTex[1]));
  // The zero vector claims no ray, since dot(xyz, d) + w is never above 0. Blocked frames also
  // need both textures, because execute records nothing without them.
  return draws ? layerRays : engine::Vec4{};
}

engine::Vec4 VolumeCloud::LayerRays(const engine::Material& material, engine::Vec3 camera,
                                    engine::Vec3 forward) {
  engine::Vec4 low = shaderVector(material, "_BoundBoxMin");
  engine::Vec4 high = shaderVector(material, "_BoundBoxMax");
  // A camera exactly level with the box's top or bottom counts as inside, so the rise computed
  // further down is always above zero.
  bool below = camera.y < low.y;
  if (!below && camera.y <= high.y)
    return {0, 0, 0, 1};
  // Every point of the box is at most this far across the ground.
  float across = 0.0f;
  // The farthest corner gives the gentlest slope at which a ray can still reach the box, so nearer
  // parts are covered too.
  for (float x : {low.x, high.x}) {
    for (float z : {low.z, high.z})
      across = std::max(across, std::hypot(x - camera.x, z - camera.z));
  }
  float rise = below ? low.y - camera.y : camera.y - high.y;
  // A degree less, for the cloud texels that the composite blends across the edge.
  constexpr float kMargin = 0.0174533f;
  // For a box so far off that its angle is under the margin, the slope stops at 0, which keeps the
  // limit from passing the horizon.
  float slope = std::tan(std::max(0.0f, std::atan2(rise, across) - kMargin));
  engine::Vec3 heading{forward.x, 0.0f, forward.z};
  heading = heading.normalized();
  // The cone of rays at least that steep, held by the plane that touches it
  // along the view's heading: dot(d, up) >= slope * |d across| >= slope * dot(d, heading).
  float up = below ? 1.0f : -1.0f;
  // Example from below: a rise of 100 over 500 across is 11.3 degrees, 10.3 after the margin, so
  // the slope is about 0.18. Looking along +z this gives (0, 1, -0.18, 0): a ray ahead that climbs
  // 0.2 per unit passes with 0.02, and a level one fails with -0.18.
  return {-slope * heading.x, up, -slope * heading.z, 0.0f};
}

// ---------------------------------------------------------------- the feature

VolumeCloud::VolumeCloud() = default;

VolumeCloud::~VolumeCloud() {
  ReleaseTextures();
  // A feature created later may have taken the pointer over, and then it must stay.
  if (Oneself == this)
    Oneself = nullptr;
}

void VolumeCloud::serialize(engine::Fields& fields) {
  engine::Json settings;
  fields.field("Set", settings);
  if (!fields.reading() || settings.isNull())
    return;
  // The settings come as one nested JSON value, so a second reader runs Setting::serialize on it.
  // When the value is null, Set keeps what it had.
  std::vector<engine::JsonFieldReader::PendingRef> noReferences;
  engine::JsonFieldReader reader(settings, noReferences);
  Set.serialize(reader);
}

void VolumeCloud::create() {
  Oneself = this;
  cloudPass = std::make_unique<VolumeCloudRenderPass>(Set, name);
  // Copied here, unlike the settings read through the reference: a new RenderQueue takes effect
  // only at the next create.
  cloudPass->renderPassEvent = Set.RenderQueue;
  cloudPass->frameCount = 0;
}

void VolumeCloud::ReleaseTextures() {
  for (TexturePair* pair : {&_cloudTex_game, &_cloudTex_sceneView}) {
    for (engine::RenderTexture*& texture : *pair) {
      // The pool may already be gone when the feature is destroyed; then the pointers are only
      // dropped. Emptied entries make a later blocked frame fetch new textures and mark them
      // fresh.
      if (texture && engine::RenderTargetPool::isBound())
        engine::RenderTargetPool::current().release(texture);
      texture = nullptr;
    }
  }
}

bool VolumeCloud::canDraw() {
  if (Set.CloudMaterial && Set.BlueNoiseTex)
    return true;
  // This is asked for each playing camera in each frame, so the warning is given once for the life
  // of the feature.
  if (!reportedMissing_) {
    reportedMissing_ = true;
    engine::Log::warning("cloud feature \"", name, "\" has no ",
                         Set.CloudMaterial ? "blue-noise texture" : "cloud material",
                         ": no clouds are drawn");
  }
  return false;
}

void VolumeCloud::addRenderPasses(engine::PassQueue& queue, const engine::RenderingData& data) {
  if (!data.playing || !canDraw())
    return;
  // Without a camera to place the view, every ray.
  cloudPass->layerRays = engine::Vec4{0, 0, 0, 1};
  if (data.camera) {
    const engine::Transform& view = data.camera->transform();
    cloudPass->layerRays = LayerRays(*Set.CloudMaterial, view.position(), view.forward());
  }
  bool game = data.kind == engine::CameraKind::Game;
  if (!game && data.kind != engine::CameraKind::SceneView)
    return;
  // The fraction is cut off: half of 1921 gives 960.
  int w = static_cast<int>(Set.RTScale * static_cast<float>(data.width));
  int h = static_cast<int>(Set.RTScale * static_cast<float>(data.height));

  if (Set.FrameBlocking == FrameBlock::_Off) {
    // This mode keeps no history, so both pairs go back to the pool; a return to frame blocking
    // starts with fresh textures.
    ReleaseTextures();
    cloudPass->width = w;
    cloudPass->height = h;
    cloudPass->cameraColorTex = engine::ShaderGlobals::texture(kCameraColor);
    queue.enqueuePass(cloudPass.get());
    return;
  }

  if (Set.IsFrameDebug) {
    // A new cycle length restarts the running pictures, because the old ones were gathered over
    // other counter values.
    if (Set.FrameDebug != _frameDebug)
      ReleaseTextures();
    _frameDebug = std::max(1, Set.FrameDebug);
    // Reduced before use, so with a length of 4 the pass sees only 0 to 3, and with 1 it stays at
    // 0.
    _frameCount_game %= _frameDebug;
    _frameCount_sceneView %= _frameDebug;
  }

  TexturePair& pair = game ? _cloudTex_game : _cloudTex_sceneView;
  int& storedWidth = game ? _width_game : _width_sceneView;
  int& storedHeight = game ? _height_game : _height_sceneView;
  int& frameCount = game ? _frameCount_game : _frameCount_sceneView;
  int& rtSwitch = game ? _rtSwitch_game : _rtSwitch_sceneView;

  cloudPass->freshTextures = false;
  // A game camera below the limit skips this block: it goes on with the pair and size it already
  // has, or with an empty pair, for which execute records no blits.
  if (!game || w >= Set.ShieldWidth) {
    bool resized = storedWidth != w || storedHeight != h;
    for (engine::RenderTexture*& texture : pair) {
      // After a resize both textures are replaced, so the two always match in size, and the fresh
      // mark keeps the shader from reading their undefined contents.
      if (texture && !resized)
        continue;
      engine::RenderTargetPool& pool = engine::RenderTargetPool::current();
      if (texture)
        pool.release(texture);
      texture = pool.get(cloudTexture(w, h));
      cloudPass->freshTextures = true;
    }
    storedWidth = w;
    storedHeight = h;
  }

  cloudPass->cloudTex = pair;
  cloudPass->width = storedWidth;
  cloudPass->height = storedHeight;
  // The pass takes the counter and switch before they advance; the steps below prepare the next
  // frame of this camera kind only.
  cloudPass->frameCount = frameCount;
  cloudPass->rtSwitch = rtSwitch;

  rtSwitch = (rtSwitch + 1) % 2;
  // The cycle wraps at the mode's own number: with _4x4, 15 is followed by 0.
  frameCount = (frameCount + 1) % static_cast<int>(Set.FrameBlocking);

  queue.enqueuePass(cloudPass.get());
  cloudPass->cameraColorTex = engine::ShaderGlobals::texture(kCameraColor);
}
