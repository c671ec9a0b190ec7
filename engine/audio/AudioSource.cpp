/*
 * Plays a clip on a channel that is opened at the first play and then kept. The backend is held
 * only weakly: once it is gone, the other calls do nothing and play opens a channel on the current
 * one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Clock.h"

namespace engine {

namespace {

double realNow() {
  return Time::running() ? Time::realtimeSinceStartup() : 0.0;
}

}  // namespace

AudioSource::~AudioSource() {
  releaseChannel();
}

void AudioSource::serialize(Fields& fields) {
  // If a clip fails to load, clip_ is null but clipPath_ stays, so writing the fields out again
  // keeps the path.
  if (!fields.reading() && clip_)
    clipPath_ = clip_->name();
  fields.field("clip", clipPath_);
  fields.field("loop", loop_);
  fields.field("volume", volume_);
  if (fields.reading())
    clip_ = clipPath_.empty() ? nullptr : AudioClip::load(clipPath_);
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  // The channel is not touched; the new clip is handed to the backend at the next play.
  clip_ = std::move(clip);
  clipPath_ = clip_ ? clip_->name() : std::string();
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (auto b = backend(); b && channel_ >= 0)
    b->setVolume(channel_, volume_);
}

std::shared_ptr<AudioBackend> AudioSource::backend() const {
  return channelOwner_.lock();
}

void AudioSource::play() {
  ++playCount_;
  auto b = backend();
  if (!b) {
    b = AudioModule::currentBackend();
    channelOwner_ = b;
    channel_ = b->openChannel();
  }
  startedAt_ = realNow();
  b->play(channel_, clip_, loop_, volume_);
}

void AudioSource::stop() {
  if (auto b = backend(); b && channel_ >= 0)
    b->stop(channel_);
}

bool AudioSource::isPlaying() const {
  auto b = backend();
  return b && channel_ >= 0 && b->isPlaying(channel_);
}

double AudioSource::time() const {
  if (!isPlaying() || !clip_)
    return 0.0;
  double elapsed = realNow() - startedAt_;
  double length = clip_->lengthSeconds();
  // With a 2.5 second clip, 6 seconds after play a loop is at 1.0. The length check keeps fmod
  // from dividing by zero.
  return loop_ && length > 0.0 ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::onDestroy() {
  releaseChannel();
}

void AudioSource::releaseChannel() {
  if (auto b = backend(); b && channel_ >= 0)
    b->closeChannel(channel_);
  // onDestroy and the destructor both come here; clearing the owner and channel makes the second
  // call do nothing.
  channelOwner_.reset();
  channel_ = -1;
}

}  // namespace engine
