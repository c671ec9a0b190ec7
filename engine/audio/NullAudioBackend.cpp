/*
 * Keeps channel records in place of playing sound. Starting a clip notes the time and the clip's
 * length, and whether it still plays is worked out from the clock when asked, so nothing has to be
 * updated as time passes.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Clock.h"

namespace engine {

// While the clock is not running time reads as 0, so a clip of positive length started then counts
// as playing.
double NullAudioBackend::now() {
  return Time::running() ? Time::realtimeSinceStartup() : 0.0;
}

NullAudioBackend::Channel* NullAudioBackend::find(int channel) {
  if (channel < 0 || channel >= static_cast<int>(channels_.size()))
    return nullptr;
  return &channels_[static_cast<std::size_t>(channel)];
}

int NullAudioBackend::openChannel() {
  // Closed slots are reused before the list grows. Slots are never erased, because a channel
  // number is an index and must stay valid for the others.
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (!channels_[i].open) {
      channels_[i] = Channel{.open = true};
      return static_cast<int>(i);
    }
  }
  channels_.push_back(Channel{.open = true});
  return static_cast<int>(channels_.size()) - 1;
}

void NullAudioBackend::closeChannel(int channel) {
  if (Channel* c = find(channel))
    *c = Channel{};
}

void NullAudioBackend::play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                            float /*volume*/) {
  Channel* c = find(channel);
  if (!c || !c->open)
    return;
  // A null or empty clip still replaces what was playing, and leaves the channel silent.
  c->sounding = clip && !clip->samples().empty();
  c->loop = loop;
  c->startedAt = now();
  c->length = clip ? clip->lengthSeconds() : 0.0;
}

void NullAudioBackend::stop(int channel) {
  if (Channel* c = find(channel))
    c->sounding = false;
}

bool NullAudioBackend::isPlaying(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(channels_.size()))
    return false;
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  // The sounding flag stays set after a one-shot clip runs out; the elapsed time is what ends it.
  // Loops last until they are stopped, closed or replaced.
  return c.sounding && (c.loop || now() - c.startedAt < c.length);
}

int NullAudioBackend::playingCount() const {
  int count = 0;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    count += isPlaying(static_cast<int>(i)) ? 1 : 0;
  return count;
}

int NullAudioBackend::openChannelCount() const {
  int count = 0;
  for (const Channel& c : channels_)
    count += c.open ? 1 : 0;
  return count;
}

}  // namespace engine
