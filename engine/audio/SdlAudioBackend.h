#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {

// Sound through an SDL audio device, one voice of the mixer per audio source: the
// clips are mono samples at the device's rate already, so no mixing library is
// loaded at start for them. When no device opens the audio module plays through
// its null backend instead, so the game never fails for lack of sound.
class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // False (logged) when no sound device opens.
  bool open();

  // The SDL drivers to try, in SDL's order, as a list for SDL_AUDIODRIVER: those SDL
  // tries by itself that can reach a device here.
  static std::string driversToTry(const std::vector<std::string>& compiledIn, bool kernelHasSound);

  int openChannel() override;
  void closeChannel(int channel) override;
  void play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
            float volume) override;
  void stop(int channel) override;
  void setVolume(int channel, float volume) override;
  bool isPlaying(int channel) const override;
  int playingCount() const override;
  int openChannelCount() const override;

 private:
  static constexpr int kOutputChannels = 2;
  bool openDevice();

  unsigned device_ = 0;  // SDL's audio device; 0 until one opens
  VoiceMixer mixer_{kOutputChannels};
};

}  // namespace engine
