/*
 * Checks the sample arithmetic and the voice handling of VoiceMixer without an audio device. Tests
 * open voices, start clips on them and pull a few frames through the helper mixed(), comparing
 * exact 16-bit values. Mixing advances the voices, so each call continues where the previous one
 * stopped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/VoiceMixer.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> clipOf(std::vector<float> samples) {
  return std::make_shared<AudioClip>("test", std::move(samples));
}

// `frames` stereo frames of the mix, the left channel (both are alike).
std::vector<int> mixed(VoiceMixer& mixer, int frames) {
  // Filled with -1 so that a sample the mixer leaves unwritten is not mistaken for silence. mix()
  // takes the number of samples, twice the number of frames.
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, -1);
  mixer.mix(out.data(), static_cast<int>(out.size()));
  std::vector<int> left;
  for (int f = 0; f < frames; ++f) {
    EXPECT_EQ(out[f * 2], out[f * 2 + 1]);
    left.push_back(out[f * 2]);
  }
  return left;
}

}  // namespace

TEST(VoiceMixer, VoicesAddUpAtTheirVolumesAndEndOrWrapWithTheirClips) {
  // Expected values are the sum times 32767, rounded: 0.6 gives 19660, 0.4 gives 13107 and 0.1
  // gives 3277.
  VoiceMixer mixer(2);
  int once = mixer.openVoice();
  int looped = mixer.openVoice();
  mixer.play(once, clipOf({0.5f, 0.5f}), false, 1.0f);
  mixer.play(looped, clipOf({0.2f, -0.2f, 0.0f}), true, 0.5f);
  EXPECT_EQ(mixer.soundingCount(), 2);
  // 0.5 + 0.1, 0.5 - 0.1, then the looping one alone: 0, 0.1, -0.1, 0, 0.1.
  EXPECT_EQ(mixed(mixer, 7), (std::vector<int>{19660, 13107, 0, 3277, -3277, 0, 3277}));
  EXPECT_FALSE(mixer.isSounding(once));
  EXPECT_TRUE(mixer.isSounding(looped));

  // Playing again starts over; too loud a sum is clipped, not wrapped.
  mixer.play(once, clipOf({0.9f}), false, 1.0f);
  mixer.setVolume(looped, 1.0f);
  mixer.play(looped, clipOf({0.9f}), true, 1.0f);
  // 0.9 + 0.9 is held at 32767; in the second frame the one-shot is over and 0.9 alone gives
  // 29490.
  EXPECT_EQ(mixed(mixer, 2), (std::vector<int>{32767, 29490}));
  mixer.stop(looped);
  EXPECT_EQ(mixed(mixer, 1), (std::vector<int>{0}));
}

TEST(VoiceMixer, ClosedVoicesAreReusedAndIgnoreCalls) {
  VoiceMixer mixer(2);
  int a = mixer.openVoice();
  int b = mixer.openVoice();
  mixer.play(a, clipOf({1.0f}), true, 1.0f);
  mixer.closeVoice(a);
  EXPECT_EQ(mixer.openCount(), 1);
  EXPECT_EQ(mixer.soundingCount(), 0);
  mixer.play(a, clipOf({1.0f}), true, 1.0f);  // closed: nothing sounds
  mixer.play(42, clipOf({1.0f}), true, 1.0f);
  mixer.play(b, nullptr, true, 1.0f);
  EXPECT_EQ(mixed(mixer, 1), (std::vector<int>{0}));
  // The number comes back silent: the play() made while it was closed left nothing behind.
  EXPECT_EQ(mixer.openVoice(), a);
  EXPECT_FALSE(mixer.isSounding(a));
}
