/*
 * Checks how AudioClip and ClipSynthesizer turn JSON sound descriptions into samples, and how
 * NoteSequence reads the notes in them. Clips are mostly requested by name through
 * AudioClip::load, which keeps results in a static cache, so tests clear that cache whenever a
 * fresh load matters. Temporary asset and cache folders let the tests supply unusable
 * descriptions, a rival wave file and a truncated cache entry. One test calls the synthesizer
 * directly at a low sample rate so that sample positions are easy to work out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/NoteSequence.h"
#include "engine/core/Log.h"
#include "tests/engine/support/TempAssets.h"
#include "tests/engine/support/TempCache.h"

using namespace engine;

namespace {

struct ClipCase {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

// Largest absolute amplitude, or 0 for no samples. A NaN never becomes the peak, because the
// comparison inside std::max is false for it.
float peakOf(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples)
    peak = std::max(peak, std::abs(s));
  return peak;
}

}  // namespace

TEST(ClipSynthesis, EveryGameClipHasASaneLengthAndNoClipping) {
  const ClipCase cases[] = {
      {"Login", 8, 16},         {"Battle_1", 8, 16},   {"Battle_2", 8, 16},   {"Button", 0.01, 0.2},
      {"say_1", 0.2, 1.5},      {"say_2", 0.2, 1.5},   {"say_3", 0.2, 1.5},   {"addSpeed", 0.4, 2},
      {"Collect_1", 0.2, 2},    {"Collect_2", 0.2, 2}, {"Collect_3", 0.2, 2}, {"Death", 0.6, 3},
      {"Resurrection", 0.5, 3}, {"Settlement", 1, 4},
  };
  AudioClip::clearCache();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = AudioClip::load(std::string("Sound/") + c.name);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->lengthSeconds(), c.minSeconds);
    EXPECT_LE(clip->lengthSeconds(), c.maxSeconds);
    float peak = peakOf(clip->samples());
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f);  // normalised, so never near-silent
    // The peak checks cannot notice NaN samples, so one from the middle of the clip is tested
    // separately.
    EXPECT_FALSE(std::isnan(clip->samples()[clip->samples().size() / 2]));
  }
  // Compares pointers: a second load hands out the same cached clip.
  EXPECT_EQ(AudioClip::load("Sound/Login"), AudioClip::load("Sound/Login"));
}

TEST(ClipSynthesis, LoopLengthIsExactAndTailsWrapToTheStart) {
  // One beat of a long note in a two-beat loop with echo: the release and the echo
  // must land at the start, not be cut off.
  Json d = Json::parse(R"({"loop": true, "tempo": 60, "beats": 2,
      "echo": {"delay": 0.5, "feedback": 0.5, "mix": 0.5},
      "voices": [{"wave": "sine", "notes": "r:1.5 A4:0.5",
                  "envelope": {"attack": 0.01, "sustain": 1, "release": 0.4}}]})");
  // At tempo 60 a beat lasts one second, so two beats at 1000 Hz are 2000 samples. The note fills
  // samples 1500 to 2000 and its 0.4 s release falls wholly past the end. The loop opens with a
  // rest, so sound in the first 300 samples can only have wrapped round.
  auto samples = ClipSynthesizer::render(d, 1000);
  ASSERT_EQ(samples.size(), 2000u);
  float head = 0.0f;
  for (std::size_t i = 0; i < 300; ++i)
    head = std::max(head, std::abs(samples[i]));
  EXPECT_GT(head, 0.05f);
}

TEST(ClipSynthesis, NotesReadAsPitchesAndBeats) {
  EXPECT_NEAR(NoteSequence::frequencyOf("A4"), 440.0f, 0.01f);
  EXPECT_NEAR(NoteSequence::frequencyOf("C4"), 261.63f, 0.01f);
  EXPECT_NEAR(NoteSequence::frequencyOf("F#3"), 185.00f, 0.01f);
  EXPECT_NEAR(NoteSequence::frequencyOf("Bb5"), 932.33f, 0.01f);
  EXPECT_NEAR(NoteSequence::frequencyOf("220"), 220.0f, 0.01f);

  // Without a length a note lasts one beat: 1 + 2 + 0.5 + 0.25 = 3.75. The rest takes time but
  // yields no note, so the chord is notes()[1] and starts at beat 3. The last note slides from C3
  // to C1, hence 32.70 Hz as its end.
  auto seq = NoteSequence::parse("C4 r:2 E4+G4:0.5 C3>C1:0.25");
  ASSERT_EQ(seq.notes().size(), 3u);
  EXPECT_FLOAT_EQ(seq.lengthBeats(), 3.75f);
  EXPECT_FLOAT_EQ(seq.notes()[1].startBeat, 3.0f);
  EXPECT_EQ(seq.notes()[1].tones.size(), 2u);
  EXPECT_NEAR(seq.notes()[2].tones[0].toHz, 32.70f, 0.01f);

  // In turn: an unknown letter, a zero length, a length that is no number, a missing octave and a
  // chord with an empty second tone.
  for (const char* bad : {"H4", "C4:0", "C4:x", "C", "A4+:1"}) {
    EXPECT_THROW(NoteSequence::parse(bad), std::invalid_argument) << bad;
  }
}

TEST(ClipSynthesis, UnusableSoundsGiveNoClipAndOneWarning) {
  enginetest::TempAssets assets;
  assets.write("Sound/NoVoices.json", R"({"tempo": 90})");
  assets.write("Sound/BadWave.json", R"({"voices": [{"wave": "kazoo", "duration": 1}]})");
  assets.write("Sound/Broken.json", "{ not json");
  assets.write("Sound/Damaged.ogg", "OggS but nothing after it");
  std::string log;
  // The log keeps a pointer to this local string, so the capture has to be ended before the test
  // returns.
  Log::setCapture(&log);
  AudioClip::clearCache();
  for (const char* name :
       {"Sound/NoVoices", "Sound/BadWave", "Sound/Broken", "Sound/Damaged", "Sound/Missing"}) {
    EXPECT_FALSE(AudioClip::load(name)) << name;
    EXPECT_NE(log.find(name), std::string::npos) << name;
  }
  // The failure is remembered: asking again for a missing sound returns null without logging a
  // second time.
  std::size_t logged = log.size();
  EXPECT_FALSE(AudioClip::load("Sound/Missing"));
  EXPECT_EQ(log.size(), logged);
  Log::setCapture(nullptr);
  AudioClip::clearCache();
}

TEST(ClipSynthesis, RealWaveFileWinsOverADescription) {
  enginetest::TempAssets assets;
  assets.write("Sound/Beep.json", R"({"voices": [{"duration": 3}]})");
  // Half a second of 8-bit mono at 22050 Hz.
  const std::uint32_t rate = 22050, count = rate / 2;
  std::string wav = "RIFF";
  // Appends the lowest byte first, as RIFF files require, whatever the byte order of the host.
  auto u32 = [&wav](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&wav](std::uint16_t v) {
    wav.push_back(static_cast<char>(v & 0xff));
    wav.push_back(static_cast<char>(v >> 8));
  };
  // The RIFF size counts what follows it: 36 bytes of headers plus the data, one byte per sample
  // here.
  u32(36 + count);
  wav += "WAVEfmt ";
  // Format chunk of 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per frame,
  // bits per sample. The comma operator runs the calls from left to right, so the fields land in
  // this order.
  u32(16), u16(1), u16(1), u32(rate), u32(rate), u16(1), u16(8);
  wav += "data";
  u32(count);
  // 8-bit wave samples are unsigned around 128, so 200 and 56 swing by 72 to either side.
  for (std::uint32_t i = 0; i < count; ++i)
    wav.push_back(static_cast<char>(i % 2 ? 200 : 56));
  assets.write("Sound/Beep.wav", wav);

  AudioClip::clearCache();
  auto clip = AudioClip::load("Sound/Beep");
  ASSERT_TRUE(clip);
  // The length tells which file was used: the wave lasts 0.5 s, the description 3 s.
  EXPECT_NEAR(clip->lengthSeconds(), 0.5, 0.01);
  AudioClip::clearCache();
}

// A later start reads the synthesised samples back; a damaged entry is made again.
TEST(ClipSynthesis, SynthesisedSamplesAreRecalledExactly) {
  enginetest::TempAssets assets;
  enginetest::TempCache cache;
  assets.write("Sound/Chirp.json",
               R"({"voices": [{"wave": "saw", "pitch": "A4", "pitchEnd": "A5", "duration": 0.2}],
                   "echo": {"delay": 0.05, "feedback": 0.4, "mix": 0.3}})");
  AudioClip::clearCache();
  auto made = AudioClip::load("Sound/Chirp");
  ASSERT_TRUE(made);
  ASSERT_EQ(cache.entries().size(), 1u);
  for (bool damaged : {false, true}) {
    // The first pass reads an intact entry. The second cuts it to 64 bytes, and synthesising again
    // must give the very same samples.
    if (damaged)
      std::filesystem::resize_file(cache.entries().front(), 64);
    // Drops the clip held in memory, so that the next load has to go back to the cache folder or
    // the description.
    AudioClip::clearCache();
    auto recalled = AudioClip::load("Sound/Chirp");
    ASSERT_TRUE(recalled);
    EXPECT_EQ(recalled->samples(), made->samples()) << "damaged: " << damaged;
  }
  AudioClip::clearCache();
}
