#pragma once

#include <memory>

#include "engine/core/Module.h"

namespace engine {

class AudioBackend;

// The sound backend of the engine: an SDL audio device on a real run, the null backend when
// headless or when no sound device opens.
class AudioModule : public Module {
 public:
  explicit AudioModule(bool headless);
  ~AudioModule() override;

  const char* name() const override { return "audio"; }
  void registerComponents(ComponentRegistry& registry) override;
  void countLive(LiveCounts& counts) const override;

  AudioBackend& backend() { return *backend_; }
  bool realDevice() const { return realDevice_; }

  // The running engine's audio backend; a silent null one when it has no audio module.
  static std::shared_ptr<AudioBackend> currentBackend();

 private:
  static AudioModule* running_;
  std::shared_ptr<AudioBackend> backend_;
  bool realDevice_ = false;
};

}  // namespace engine
