#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer, one mixer channel per audio source. Falls back to SDL's
// dummy driver when no device opens, so the game never fails for lack of sound.
class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  // False when not even the dummy driver opens.
  bool open();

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
