#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where audio sources send their sound. A channel is one voice, held by one source
// for its whole life: playing on a busy channel cuts what it was playing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int openChannel() = 0;
  virtual void closeChannel(int channel) = 0;
  // Starts the clip from its beginning on the channel.
  virtual void play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                    float volume) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(int channel, float volume) = 0;
  virtual bool isPlaying(int channel) const = 0;
  // Channels sounding now, across all sources.
  virtual int playingCount() const = 0;
  // Channels held open by sources, sounding or not.
  virtual int openChannelCount() const = 0;
};

}  // namespace engine
