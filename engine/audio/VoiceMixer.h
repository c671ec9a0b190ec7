#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The voices of the sound device and their mix: each plays one clip from its start,
// once or looping, at its own volume, into interleaved 16-bit frames of a device
// at the clips' own rate. Not locked: the device backend holds its lock around it.
class VoiceMixer {
 public:
  explicit VoiceMixer(int outputChannels) : outputChannels_(outputChannels) {}

  int openVoice();
  void closeVoice(int voice);
  void play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
  void stop(int voice);
  void setVolume(int voice, float volume);
  bool isSounding(int voice) const;
  int soundingCount() const;
  int openCount() const;

  // Fills `values` interleaved samples (frames times channels), every channel alike.
  void mix(std::int16_t* out, int values);

 private:
  struct Voice {
    bool open = false;
    bool sounding = false;
    bool loop = false;
    float volume = 1.0f;
    std::shared_ptr<const AudioClip> clip;
    std::size_t position = 0;  // the next sample of the clip
  };
  Voice* find(int voice);
  const Voice* find(int voice) const;

  int outputChannels_;
  std::vector<Voice> voices_;
};

}  // namespace engine
