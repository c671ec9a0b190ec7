#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RendererFeature.h"

namespace engine {
class CommandBuffer;
class Image;
class Material;
class RenderTexture;
}  // namespace engine

// Draws volumetric clouds into the camera picture with a cloud material. The
// clouds are rendered into textures at a fraction of the camera's size; with
// frame blocking each frame marches one ray for each 2 x 2 of their texels, its
// samples shifted along the ray by a 2 x 2 or 4 x 4 cycle (whose position the
// frame counter gives the shader), widens them over every texel and joins them
// to the texture written the frame before, the two swapping roles every frame.
// Nothing calls it: the pipeline runs it where its settings list it.
class VolumeCloud : public engine::RendererFeature {
  ENGINE_RENDER_FEATURE(VolumeCloud)
 public:
  // The length of the frame counter's cycle.
  enum class FrameBlock { _Off = 1, _2x2 = 4, _4x4 = 16 };

  // The feature's settings, as the pipeline settings give them (under "Set").
  struct Setting {
    std::shared_ptr<engine::Material> CloudMaterial;  // nothing is drawn without it
    engine::RenderPassEvent RenderQueue = engine::RenderPassEvent::AfterRenderingSkybox;
    std::shared_ptr<const engine::Image> BlueNoiseTex;
    float RTScale = 0.5f;  // 0.1 to 1 of the camera target
    FrameBlock FrameBlocking = FrameBlock::_4x4;
    // The game camera gets cloud textures only when their scaled width is at least this.
    int ShieldWidth = 400;  // 100 to 600
    bool IsFrameDebug = false;
    int FrameDebug = 1;  // 1 to 16: the counters are reduced modulo this in frame-debug mode

    // Values outside their ranges are brought into them; a frame blocking other
    // than 1, 4 or 16 throws.
    void serialize(engine::Fields& fields);
  };

  using TexturePair = std::array<engine::RenderTexture*, 2>;

  class VolumeCloudRenderPass : public engine::RenderPass {
   public:
    VolumeCloudRenderPass(Setting& set, std::string featureName);

    Setting& Set;
    std::string name;  // the command buffer's
    const engine::RenderTexture* cameraColorTex = nullptr;
    TexturePair cloudTex{};
    int width = 0;
    int height = 0;
    int frameCount = 0;
    int rtSwitch = 0;
    // Textures made this frame hold nothing the shader could reuse.
    bool freshTextures = false;
    // The material whose clouds the pair holds: another one's are not reused.
    const engine::Material* historyMaterial = nullptr;
    // The rays that can meet the cloud layer this frame (see LayerRays).
    engine::Vec4 layerRays{0, 0, 0, 1};

    void execute(engine::RenderContext& context, const engine::RenderingData& data) override;
    // The composite draws over the rays that can meet the cloud layer and paints
    // their sky too, once the pass has what it needs to draw.
    engine::Vec4 paintedSky() const override;

   private:
    void setShaderInputs(engine::Material& material) const;
    void recordBlockedFrame(engine::CommandBuffer& buffer, const engine::Material& material,
                            const engine::RenderTexture* previous,
                            const engine::RenderTexture* current);
  };

  // The feature created last; read by GameControl.
  static VolumeCloud* Oneself;

  VolumeCloud();
  ~VolumeCloud() override;

  std::unique_ptr<VolumeCloudRenderPass> cloudPass;
  Setting Set;
  TexturePair _cloudTex_game{};
  TexturePair _cloudTex_sceneView{};
  int _width_game = 0;
  int _height_game = 0;
  int _width_sceneView = 0;
  int _height_sceneView = 0;
  int _frameCount_game = 0;
  int _frameCount_sceneView = 0;
  int _rtSwitch_game = 0;
  int _rtSwitch_sceneView = 0;
  int _frameDebug = 1;

  void serialize(engine::Fields& fields) override;
  void create() override;
  void addRenderPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  // The view rays from `camera` that can meet the box of the material's cloud
  // layer, as directions d with dot(xyz, d) + w > 0: from below it those at
  // least as steep as the rise to the box over its farthest reach across the
  // ground (from above, as steeply down), every ray from inside it. The
  // composite draws only there.
  static engine::Vec4 LayerRays(const engine::Material& material, engine::Vec3 camera,
                                engine::Vec3 forward);

 private:
  // Gives every texture of both pairs back to the pool and empties them.
  void ReleaseTextures();
  bool canDraw();

  bool reportedMissing_ = false;
};
