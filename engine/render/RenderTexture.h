#pragma once

#include <cstdint>

namespace engine {

enum class TextureFormat { RGBA8, RGBA16F };

struct RenderTextureDesc {
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA8;
  int depthBits = 0;  // 0 or 24
  bool operator==(const RenderTextureDesc&) const = default;
};

// A picture the GPU draws into. The GL renderer keeps its objects under
// `handle`; the null renderer leaves it 0.
class RenderTexture {
 public:
  explicit RenderTexture(RenderTextureDesc desc) : desc_(desc) {}
  const RenderTextureDesc& desc() const { return desc_; }
  int width() const { return desc_.width; }
  int height() const { return desc_.height; }
  std::uint32_t handle() const { return handle_; }
  void setHandle(std::uint32_t handle) { handle_ = handle; }

 private:
  RenderTextureDesc desc_;
  std::uint32_t handle_ = 0;
};

}  // namespace engine
