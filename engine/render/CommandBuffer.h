#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Material;

// A render target named either directly or by a shader property id of a
// temporary target requested on the same buffer.
struct RenderTargetId {
  const RenderTexture* texture = nullptr;
  int nameId = -1;

  RenderTargetId() = default;
  RenderTargetId(const RenderTexture* t) : texture(t) {}  // NOLINT: reads as a target
  static RenderTargetId named(int id) {
    RenderTargetId r;
    r.nameId = id;
    return r;
  }
};

// Recorded drawing work that a RenderContext runs later, in order.
class CommandBuffer {
 public:
  enum class Op { GetTemporary, ReleaseTemporary, Blit, SetGlobalTexture, Clear };
  struct Command {
    Op op;
    RenderTargetId source;
    RenderTargetId destination;
    RenderTextureDesc desc;
    const Material* material = nullptr;  // must outlive the execution
    int pass = 0;
    std::string name;
    Color color;
  };

  explicit CommandBuffer(std::string name = "") : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  void getTemporaryRT(int nameId, RenderTextureDesc desc);
  void releaseTemporaryRT(int nameId);
  void blit(RenderTargetId source, RenderTargetId destination, const Material* material = nullptr,
            int pass = 0);
  void setGlobalTexture(const std::string& name, RenderTargetId texture);
  void clearRenderTarget(RenderTargetId target, Color color);
  void clear() { commands_.clear(); }
  const std::vector<Command>& commands() const { return commands_; }

 private:
  std::string name_;
  std::vector<Command> commands_;
};

}  // namespace engine
