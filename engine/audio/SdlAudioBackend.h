#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer, one mixer channel per audio source. When no device
// opens the audio module plays through its null backend instead, so the game never
// fails for lack of sound.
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
  // The clip converted to the device's interleaved 16-bit stereo; the chunk points into pcm.
  struct Chunk {
    std::vector<std::int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunkFor(const AudioClip& clip);
  bool openDevice();

  bool opened_ = false;
  int allocated_ = 0;
  std::vector<int> freeChannels_;
  std::map<std::uint64_t, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace engine
