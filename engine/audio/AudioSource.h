#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioBackend;

// Plays one clip on one channel of its own. Playing again starts the clip over on
// that same channel; it never stacks a second copy. Disabling the object stops it.
class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  ~AudioSource() override;

  // Fields: "clip" (resource path), "loop", "volume".
  void serialize(Fields& fields) override;

  void setClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void setVolume(float volume);  // 0..1

  void play();
  void stop();
  bool isPlaying() const;
  // Seconds into the clip since the last play (wrapping for a loop); 0 when silent.
  double time() const;

  // For tests: how often play() ran, and the channel (-1 before the first play).
  int playCount() const { return playCount_; }
  int channel() const { return channel_; }

 protected:
  void onDisable() override;
  void onDestroy() override;

 private:
  std::shared_ptr<AudioBackend> backend() const;
  void releaseChannel();

  std::shared_ptr<const AudioClip> clip_;
  std::string clipPath_;
  bool loop_ = false;
  float volume_ = 1.0f;
  // The backend that owns our channel; it may go before us at shutdown.
  std::weak_ptr<AudioBackend> channelOwner_;
  int channel_ = -1;
  int playCount_ = 0;
  double startedAt_ = 0.0;
};

}  // namespace engine
