/*
 * Chooses the sound backend once, at construction, and makes it reachable through the static
 * running_, which currentBackend reads for audio sources.
 */
#include "engine/audio/AudioModule.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/LiveCounts.h"

namespace engine {

AudioModule* AudioModule::running_ = nullptr;

AudioModule::AudioModule(bool headless) {
  running_ = this;
  if (!headless) {
    auto sdl = std::make_shared<SdlAudioBackend>();
    if (sdl->open()) {
      backend_ = std::move(sdl);
      realDevice_ = true;
      return;
    }
  }
  backend_ = std::make_shared<NullAudioBackend>();
}

AudioModule::~AudioModule() {
  // A module constructed later has taken over running_, and destroying an older one must not clear
  // it.
  if (running_ == this)
    running_ = nullptr;
}

void AudioModule::registerComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>();
}

void AudioModule::countLive(LiveCounts& counts) const {
  counts.soundSources += static_cast<std::size_t>(backend_->openChannelCount());
}

std::shared_ptr<AudioBackend> AudioModule::currentBackend() {
  if (running_)
    return running_->backend_;
  // Created on first need and kept for the process, so all callers without a module share one
  // backend.
  static auto silent = std::make_shared<NullAudioBackend>();
  return silent;
}

}  // namespace engine
