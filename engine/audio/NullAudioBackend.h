#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// No sound device: keeps what each channel would be playing, timed by the engine's
// real-time clock, so that headless runs can tell a restart from a second copy.
class NullAudioBackend : public AudioBackend {
 public:
  int openChannel() override;
  void closeChannel(int channel) override;
  void play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
            float volume) override;
  void stop(int channel) override;
  void setVolume(int /*channel*/, float /*volume*/) override {}
  bool isPlaying(int channel) const override;
  int playingCount() const override;
  int openChannelCount() const override;

 private:
  struct Channel {
    bool open = false;
    bool sounding = false;
    bool loop = false;
    double startedAt = 0.0;
    double length = 0.0;
  };
  static double now();
  Channel* find(int channel);

  std::vector<Channel> channels_;
};

}  // namespace engine
