/*
 * Keeps a table of voices and adds the sounding ones into one signal. A voice's number is its
 * index in voices_, so slots are emptied and reused but not erased. Calls that take a number go
 * through find, which makes a closed or out-of-range number do nothing, or answer false. play sets
 * up what mix then advances sample by sample.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceMixer::Voice* VoiceMixer::find(int voice) {
  if (voice < 0 || voice >= static_cast<int>(voices_.size()))
    return nullptr;
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  return v.open ? &v : nullptr;
}

const VoiceMixer::Voice* VoiceMixer::find(int voice) const {
  return const_cast<VoiceMixer*>(this)->find(voice);
}

int VoiceMixer::openVoice() {
  // The first closed slot is reused before the table grows: with 0, 1 and 2 open, closing 1 makes
  // the next open return 1.
  auto closed =
      std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.open; });
  if (closed == voices_.end())
    closed = voices_.insert(voices_.end(), Voice{});
  *closed = Voice{};
  closed->open = true;
  return static_cast<int>(closed - voices_.begin());
}

void VoiceMixer::closeVoice(int voice) {
  if (Voice* v = find(voice))
    *v = Voice{};
}

void VoiceMixer::play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop,
                      float volume) {
  Voice* v = find(voice);
  if (!v)
    return;
  // mix reads the clip unchecked, so a sounding voice must have a clip with at least one sample. A
  // null or empty clip leaves the voice silent.
  v->sounding = clip && !clip->samples().empty();
  v->clip = v->sounding ? clip : nullptr;
  v->position = 0;
  v->loop = loop;
  v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void VoiceMixer::stop(int voice) {
  if (Voice* v = find(voice))
    v->sounding = false;
}

void VoiceMixer::setVolume(int voice, float volume) {
  if (Voice* v = find(voice))
    v->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool VoiceMixer::isSounding(int voice) const {
  const Voice* v = find(voice);
  return v && v->sounding;
}

int VoiceMixer::soundingCount() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.sounding; }));
}

int VoiceMixer::openCount() const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.open; }));
}

void VoiceMixer::mix(std::int16_t* out, int values) {
  const int frames = values / outputChannels_;
  for (int f = 0; f < frames; ++f) {
    float sum = 0.0f;
    for (Voice& v : voices_) {
      if (!v.sounding)
        continue;
      const std::vector<float>& samples = v.clip->samples();
      sum += samples[v.position] * v.volume;
      // Wrapping at once keeps position below the clip's size. A voice played once stops here but
      // stays open.
      if (++v.position == samples.size()) {
        v.position = 0;
        v.sounding = v.loop;
      }
    }
    // Loud sums are clipped, not wrapped: two voices at 0.75 make 1.5, which becomes 1.0 and is
    // written as 32767.
    auto value = static_cast<std::int16_t>(std::lround(std::clamp(sum, -1.0f, 1.0f) * 32767.0f));
    std::fill_n(out + static_cast<std::ptrdiff_t>(f) * outputChannels_, outputChannels_, value);
  }
}

}  // namespace engine
