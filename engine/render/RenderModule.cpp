/*
 * Draws the game's frames from its cameras down to the device. The constructor picks a device that
 * counts or one that opens the window later through makeRealDevice, and builds the pool, the
 * context and the pipeline around it. render draws the cameras through renderCamera and then the
 * overlays; endFrame comes after it, saves a requested screenshot and lets go of what the frame
 * used. Within a camera, the features' passes are queued first and then run in between the other
 * drawing according to their events. The cameras share one context, queue and batch list, so they
 * are drawn one after another.
 */
#include "engine/render/RenderModule.h"

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/LiveCounts.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DeferredGraphicsDevice.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlGraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LiveList.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/OverlayRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RadialBlurFeature.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererFeatureRegistry.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/Volume.h"
#include "engine/window/DriverAllocations.h"
#include "engine/window/GlLibraryPreload.h"
#include "engine/window/Window.h"
#include "engine/window/WindowModule.h"

namespace engine {

namespace {

RenderModule* running = nullptr;

// Gathers the camera, the sun and the scene's settings into one value that the draw calls take
// along. The target must not be null.
CameraFrame frameFor(const Camera& camera, RenderTexture* target) {
  CameraFrame f;
  float aspect = static_cast<float>(target->width()) / std::max(1, target->height());
  f.view = camera.viewMatrix();
  f.projection = camera.projectionMatrix(aspect);
  f.position = camera.transform().position();
  f.right = camera.transform().right();
  f.up = camera.transform().up();
  f.rotation = camera.transform().rotation();
  f.fieldOfView = camera.fieldOfView;
  f.aspect = aspect;
  f.target = target;
  f.clear = camera.clear;
  f.background = camera.backgroundColor;
  // A scene without a main light is still lit, by a fixed grey light from above.
  if (const Light* sun = Light::main()) {
    f.lightDirection = sun->direction();
    f.lightColor = sun->color * sun->intensity;
  } else {
    f.lightDirection = Vec3{0.3f, -1.0f, 0.4f}.normalized();
    f.lightColor = Color{0.8f, 0.8f, 0.8f, 1};
  }
  const RenderSettings& env = RenderSettings::current();
  f.ambient = env.ambient;
  f.fog = env.fog;
  f.fogColor = env.fogColor;
  f.fogStart = env.fogStart;
  f.fogEnd = env.fogEnd;
  f.skyTop = env.skyTop;
  f.skyHorizon = env.skyHorizon;
  f.skyBottom = env.skyBottom;
  return f;
}

// The names of the camera's values that screen passes read from the globals,
// made once so that a frame allocates nothing for them.
struct CameraGlobalNames {
  const std::string color = "_CameraColorTexture", depth = "_CameraDepthTexture",
                    position = "_WorldSpaceCameraPos", viewProj = "_ViewProj",
                    invViewProj = "_InvViewProj", prevViewProj = "_PrevViewProj",
                    projection = "_ProjectionParams", light = "_MainLightDirection",
                    lightColor = "_MainLightColor", ambient = "_AmbientColor",
                    skyTop = "_SkyTopColor", skyHorizon = "_SkyHorizonColor",
                    skyBottom = "_SkyBottomColor", fog = "_FogColor", fogParams = "_FogParams",
                    time = "_Time";
};

void setCameraGlobals(const CameraFrame& f, const Camera& camera, const RenderTexture* target) {
  static const CameraGlobalNames n;
  Mat4 viewProjection = f.projection * f.view;
  ShaderGlobals::setTexture(n.color, target);
  ShaderGlobals::setDepthTexture(n.depth, target);
  ShaderGlobals::setVector(n.position, {f.position.x, f.position.y, f.position.z, 1});
  ShaderGlobals::setMatrix(n.viewProj, viewProjection);
  ShaderGlobals::setMatrix(n.invViewProj, viewProjection.inverse());
  // A camera not drawn before has no last matrix, so it gets the current one and effects that
  // compare the two see no movement.
  ShaderGlobals::setMatrix(n.prevViewProj,
                           camera.hasBeenDrawn() ? camera.lastViewProjection() : viewProjection);
  ShaderGlobals::setVector(n.projection,
                           {1, camera.nearClip, camera.farClip, 1.0f / camera.farClip});
  // The frame holds the direction the light travels; the global points back towards the sun.
  Vec3 toSun = f.lightDirection.normalized() * -1.0f;
  ShaderGlobals::setVector(n.light, {toSun.x, toSun.y, toSun.z, 0});
  ShaderGlobals::setVector(n.lightColor,
                           {f.lightColor.r, f.lightColor.g, f.lightColor.b, f.lightColor.a});
  ShaderGlobals::setVector(n.ambient, {f.ambient.r, f.ambient.g, f.ambient.b, 1});
  ShaderGlobals::setVector(n.skyTop, {f.skyTop.r, f.skyTop.g, f.skyTop.b, 1});
  ShaderGlobals::setVector(n.skyHorizon, {f.skyHorizon.r, f.skyHorizon.g, f.skyHorizon.b, 1});
  ShaderGlobals::setVector(n.skyBottom, {f.skyBottom.r, f.skyBottom.g, f.skyBottom.b, 1});
  ShaderGlobals::setVector(n.fog, {f.fogColor.r, f.fogColor.g, f.fogColor.b, 1});
  ShaderGlobals::setVector(n.fogParams, {f.fogStart, f.fogEnd, f.fog ? 1.0f : 0.0f, 0});
  auto t = static_cast<float>(Time::running() ? Time::time() : 0.0);
  // After 10 seconds this is 0.5, 10, 20 and 30.
  ShaderGlobals::setVector(n.time, {t / 20, t, t * 2, t * 3});
}

}  // namespace

RenderModule::RenderModule(const RenderOptions& options, WindowModule* windows)
    : windows_(windows) {
  // Thrown before any shared state is touched, so a refused module leaves the libraries and the
  // screen size as they were.
  if (!options.headless && !windows_)
    throw std::invalid_argument("a renderer that draws needs the window module");
  // Shaders and material assets are read from the asset folder of this run.
  ShaderLibrary::clear();
  MaterialLibrary::clear();
  Screen::setSize(options.width, options.height);
  if (options.headless) {
    device_ = std::make_unique<NullGraphicsDevice>();
  } else {
    // The window and its GL context are made when the first frame is drawn.
    offscreen_ = options.offscreen || !Window::displayAvailable();
    // options is captured by copy, as the caller's object may be gone by the time the device is
    // made. The captured this means the module has to outlive the device, which it owns.
    device_ = std::make_unique<DeferredGraphicsDevice>(
        [this, options] { return makeRealDevice(options); });
  }
  pool_ = std::make_unique<RenderTargetPool>(*device_);
  RenderTargetPool::bind(pool_.get());
  context_ = std::make_unique<RenderContext>(*device_, *pool_);
  pipeline_ = std::make_unique<RenderPipeline>();
  running = this;
}

// The steps go from users to what they use. The features and the context's destructor give targets
// back to the pool, and the pool and the camera targets depend on the device, so the device goes
// after them and the window after the device.
RenderModule::~RenderModule() {
  DriverAllocations ignored;
  // Features give their targets back to the pool before it goes.
  pipeline_.reset();
  releaseCameraTargets(true);
  ShaderGlobals::clear();
  DebugDraw::clear();
  RenderTargetPool::bind(nullptr);
  context_.reset();
  pool_.reset();
  device_.reset();
  // The window goes with the device it carried, as this module opened it.
  if (windows_)
    windows_->close();
  preload_.reset();
  ShaderLibrary::clear();
  // A module made later may have taken the place; it is left there.
  if (running == this)
    running = nullptr;
}

// Starts the driver library loading ahead of the first frame; makeRealDevice waits for it. Does
// nothing for a headless device, for one already made or while a load is under way.
void RenderModule::startLoadingDriver() {
  auto* deferred = dynamic_cast<DeferredGraphicsDevice*>(device_.get());
  if (deferred && !deferred->isMade() && !preload_)
    preload_ = std::make_unique<GlLibraryPreload>(offscreen_);
}

RenderModule* RenderModule::current() {
  return running;
}

void RenderModule::registerComponents(ComponentRegistry& registry) {
  registry.add<Camera>();
  registry.add<VirtualCamera>();
  registry.add<MeshRenderer>();
  registry.add<LineRenderer>();
  registry.add<ParticleSystem>();
  registry.add<Light>();
  registry.add<RenderSettings>();
  registry.add<Volume>();
}

void RenderModule::registerRendererFeatures(RendererFeatureRegistry& features) {
  features.add<RadialBlurFeature>();
}

void RenderModule::countLive(LiveCounts& counts) const {
  counts.renderTargets += pool_->createdCount();
  counts.renderTargetsInUse += pool_->inUseCount();
}

void RenderModule::render() {
  // The GL driver compiles shader variants while drawing and keeps them; the
  // null device's runs stay fully leak-checked.
  std::optional<DriverAllocations> driverWork;
  if (device_->drawsPixels())
    driverWork.emplace();
  device_->beginFrame(Screen::width(), Screen::height());
  // Under an opaque picture over the whole screen (a menu's backdrop, a loading
  // screen) the screen's cameras draw nothing: no pixel of theirs would show.
  // A newly loaded scene still draws once, covered or not (see prepareNewScene);
  // the very first frame, shown as soon as it can be, leaves that to the next.
  bool covered = screenCovered();
  // prepareNewScene marks the scene as prepared, so on a covered first frame it must not even be
  // called: the && skips it, and the second frame finds the scene still new.
  bool warmUp = !(covered && !drewFrame_) && prepareNewScene();
  // Before the cameras are drawn, so the main camera shows this frame's pose and not the last
  // one's.
  VirtualCamera::driveMainCamera(Time::deltaTime());
  Camera::allCameras(cameras_);
  for (Camera* camera : cameras_) {
    // A camera with its own texture is drawn even under a cover, as its picture may be used
    // elsewhere.
    if (covered && !warmUp && !camera->targetTexture())
      leaveCameraOut(*camera);
    else
      renderCamera(*camera);
  }
  drawOverlays();
  device_->endFrame();
  pipeline_->releaseUnused();
  drewFrame_ = true;
}

bool RenderModule::screenCovered() const {
  for (Overlay2D* overlay : OverlayRegistry::sorted()) {
    if (overlay->coversScreen())
      return true;
  }
  return false;
}

void RenderModule::leaveCameraOut(Camera& camera) {
  // Its renderer stays, and its features with what they keep from frame to
  // frame, for when the cover goes.
  pipeline_->renderer(camera.renderer);
  // What copies the camera picture (a blurred backdrop) finds the frame's
  // picture, as after a camera that drew into it, and never a target it gave back.
  static const std::string color = "_CameraColorTexture", depth = "_CameraDepthTexture";
  ShaderGlobals::setTexture(color, device_->screenTarget());
  ShaderGlobals::setDepthTexture(depth, device_->screenTarget());
}

// Comes after render. The screenshot is read before anything is released, and the debug lines are
// cleared here, not in render, because the cameras of one frame all draw the same lines.
void RenderModule::endFrame() {
  std::string request = ScreenCapture::takeRequest();
  if (!request.empty())
    saveScreenshot(request);
  DebugDraw::clear();
  releaseCameraTargets(false);
  pool_->endFrame();
  pool_->trim(120);
}

// The camera must have a target texture. The device side is made on first use, known by a handle
// of 0, and noted with its description and handle so that it can be destroyed even after the
// texture is gone.
RenderTexture& RenderModule::cameraTarget(Camera& camera) {
  RenderTexture& target = *camera.targetTexture();
  if (target.handle() == 0) {
    device_->createTarget(target);
    cameraTargets_.push_back({camera.targetTexture(), target.desc(), target.handle()});
  }
  return target;
}

// Without all, targets go whose texture nobody holds any more; with all, the living go too, which
// the destructor needs before it drops the device.
void RenderModule::releaseCameraTargets(bool all) {
  std::erase_if(cameraTargets_, [&](const CameraTarget& entry) {
    std::shared_ptr<RenderTexture> live = entry.texture.lock();
    if (live && !all)
      return false;
    if (live) {
      device_->destroyTarget(*live);
    } else {
      // The camera is gone with its texture; the device knows the target by handle.
      RenderTexture gone(entry.desc);
      gone.setHandle(entry.handle);
      device_->destroyTarget(gone);
    }
    return true;
  });
}

// Draws one camera from start to end. The order is fixed by what each step reads: the target
// before the frame, the globals before the passes, the setup buffer before the drawing, and the
// cleanup before the context drops the temporaries.
void RenderModule::renderCamera(Camera& camera) {
  float scale = QualitySettings::resolutionScale();
  RenderingData data;
  data.camera = &camera;
  bool ownTarget = camera.targetTexture() != nullptr;
  bool direct = true;
  if (ownTarget) {
    data.colorTarget = &cameraTarget(camera);
    data.width = data.colorTarget->width();
    data.height = data.colorTarget->height();
  } else {
    // At Medium, 1920 by 1080 becomes 1536 by 864. The floor of 1 keeps a tiny or minimised window
    // from asking for an empty target.
    data.width = std::max(1, static_cast<int>(Screen::width() * scale));
    data.height = std::max(1, static_cast<int>(Screen::height() * scale));
    RenderTexture* screen = device_->screenTarget();
    // At full resolution the camera draws straight into the frame's picture,
    // which saves a copy of the whole screen.
    direct = screen && screen->width() == data.width && screen->height() == data.height;
    data.colorTarget =
        direct ? screen : pool_->get({data.width, data.height, TextureFormat::RGBA8, 24});
  }
  data.kind = camera.kind;
  CameraFrame frame = frameFor(camera, data.colorTarget);
  setCameraGlobals(frame, camera, data.colorTarget);

  PassQueue& queue = queue_;
  queue.clear();
  RendererData& renderer = pipeline_->renderer(camera.renderer);
  // A camera that draws into its own texture gets no features, and neither does the lowest quality
  // level.
  if (QualitySettings::postProcessing() && !ownTarget) {
    for (const auto& feature : renderer.features()) {
      if (feature->isActive)
        feature->addRenderPasses(queue, data);
    }
  }
  RenderContext& context = *context_;
  CommandBuffer setup("setup");
  for (RenderPass* pass : queue.passes())
    pass->onCameraSetup(setup, data);
  context.executeCommandBuffer(setup);

  for (RenderPass* pass : queue.passes()) {
    // An all-zero value means the pass paints no sky. The last pass with another value wins, and
    // this has to be settled before beginCamera gets the frame.
    if (Vec4 painted = pass->paintedSky(); !(painted == Vec4{}))
      frame.skyPainted = painted;
  }
  device_->beginCamera(frame);
  Frustum visible(frame.projection * frame.view);
  // The last value is the pixels that one unit covers at a distance of one: a height of 1080 and a
  // field of view of 90 degrees give 1080 / (2 * 1) = 540.
  DrawBatcher::View view{&visible, frame.position,
                         data.height / (2.0f * std::tan(camera.fieldOfView * 0.5f * kDeg2Rad))};
  DrawBatcher::build(LiveList<MeshRenderer>::items(), &view, batches_);
  const DrawBatcher::Batches& batches = batches_;
  for (const auto& batch : batches.opaque)
    device_->drawInstances(batch, frame);
  if (frame.clear == CameraClear::Sky)
    device_->drawSky(frame);
  // Each call takes events above its first bound up to and including its second, so a pass whose
  // event equals a boundary runs once, in the earlier slot.
  runPasses(queue, 0, static_cast<int>(RenderPassEvent::AfterRenderingSkybox), context, data);
  for (const auto& batch : batches.transparent)
    device_->drawInstances(batch, frame);
  drawDynamic(frame);
  runPasses(queue, static_cast<int>(RenderPassEvent::AfterRenderingSkybox),
            static_cast<int>(RenderPassEvent::AfterRenderingTransparents), context, data);
  runPasses(queue, static_cast<int>(RenderPassEvent::AfterRenderingTransparents),
            static_cast<int>(RenderPassEvent::LastEvent), context, data);
  // After the passes, so that no screen effect changes the debug lines.
  if (!DebugDraw::lines().empty())
    device_->drawLines(DebugDraw::lines(), frame);

  CommandBuffer cleanup("cleanup");
  for (RenderPass* pass : queue.passes())
    pass->onCameraCleanup(cleanup);
  context.executeCommandBuffer(cleanup);
  if (!direct) {
    // No destination means the screen, and no material a plain copy. The target goes back to the
    // pool only after it has been read.
    device_->blit(data.colorTarget, nullptr, nullptr, 0);
    pool_->release(data.colorTarget);
  }
  camera.setLastViewProjection(frame.projection * frame.view);
  // Copied before endCamera empties it; with several screen cameras the last one's journal stays.
  if (!ownTarget)
    journal_ = context.journal();
  context.endCamera();
}

void RenderModule::runPasses(PassQueue& queue, int after, int upTo, RenderContext& context,
                             const RenderingData& data) {
  for (RenderPass* pass : queue.passes()) {
    const int event = static_cast<int>(pass->renderPassEvent);
    if (event <= after || event > upTo)
      continue;
    // The clear runs in a buffer of its own right before the pass, so earlier passes can still
    // have used what the target held.
    if (pass->clearsTarget()) {
      CommandBuffer clear("clear");
      clear.clearRenderTarget(pass->configuredTarget(), pass->clearColor());
      context.executeCommandBuffer(clear);
    }
    pass->execute(context, data);
  }
}

// Ribbons and billboards are turned to face the camera, so their vertices are built anew for each
// camera.
void RenderModule::drawDynamic(const CameraFrame& frame) {
  for (LineRenderer* line : LiveList<LineRenderer>::items()) {
    std::vector<DynamicVertex> vertices;
    DynamicGeometry::appendRibbon(vertices, line->worldPositions(), line->loop, line->width,
                                  line->color, frame.position);
    if (!vertices.empty())
      device_->drawTriangles(vertices, *line->sharedMaterial(), frame);
  }
  for (ParticleSystem* system : LiveList<ParticleSystem>::items()) {
    std::vector<DynamicVertex> vertices;
    DynamicGeometry::appendBillboards(vertices, system->particles(), frame.right, frame.up,
                                      Color::white(), QualitySettings::particleBudget());
    if (!vertices.empty())
      device_->drawTriangles(vertices, *system->sharedMaterial(), frame);
  }
}

// True once for each change of active scene, which makes render draw the cameras even under a
// cover.
bool RenderModule::prepareNewScene() {
  int scene = World::current().activeScene().handle();
  if (scene == preparedScene_)
    return false;
  preparedScene_ = scene;
  // Every renderer the scene has made so far, in view or not: a program compiled at
  // its first draw would stall that frame, and this frame still runs under the
  // loading screen.
  auto prepare = [this](const auto& renderers) {
    for (const auto* renderer : renderers) {
      if (const auto& material = renderer->sharedMaterial())
        device_->prepare(*material, 0);
    }
  };
  prepare(LiveList<MeshRenderer>::items());
  prepare(LiveList<LineRenderer>::items());
  prepare(LiveList<ParticleSystem>::items());
  return true;
}

void RenderModule::drawOverlays() {
  Draw2D& draw = device_->draw2D();
  for (Overlay2D* overlay : OverlayRegistry::sorted())
    overlay->drawOverlay(draw);
  for (const auto& label : DebugDraw::labels())
    draw.text(label.text, label.box, label.style);
}

// Called by the deferred device when it needs the real one. A failure to open the window or make
// the device ends in a null device instead of an exception, so the game goes on.
std::unique_ptr<GraphicsDevice> RenderModule::makeRealDevice(const RenderOptions& options) {
  DriverAllocations ignored;
  if (preload_) {
    // Looked up while the driver finishes loading: the device's text needs them.
    FontLocator::candidates();
    preload_->wait();
  }
  try {
    WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = options.offscreen;
    Window* window = &windows_->open(windowOptions);
    preload_.reset();
    // Nobody sees an offscreen surface: the frames stay in the device's screen
    // target, where screenshots read them, and are not copied out.
    std::function<void()> present;
    if (!window->offscreen())
      present = [window] { window->swapBuffers(); };
    // present holds a plain pointer to the window, so the device must go before the window closes,
    // as the destructor arranges.
    auto device = std::make_unique<GlGraphicsDevice>(&Window::glFunction, std::move(present));
    // The window may not have got the size asked for; the screen follows what it really has.
    Screen::setSize(window->width(), window->height());
    return device;
  } catch (const std::exception& e) {
    Log::error("rendering is off, the game runs without pictures: ", e.what());
    windows_->close();
    preload_.reset();
    return std::make_unique<NullGraphicsDevice>();
  }
}

// Failures are logged and give false, so a screenshot that cannot be written does not stop the
// game.
bool RenderModule::saveScreenshot(const std::string& fileName) {
  try {
    auto path = ScreenCapture::prepare(fileName);
    Image frame;
    if (!device_->readFrame(frame)) {
      Log::warning("no frame to capture for ", fileName);
      return false;
    }
    PngFile::write(frame, path);
    Log::info("screenshot written to ", path.string());
    return true;
  } catch (const std::exception& e) {
    Log::error("screenshot failed: ", e.what());
    return false;
  }
}

}  // namespace engine
