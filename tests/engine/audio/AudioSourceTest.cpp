/*
 * Exercises AudioSource through the AudioModule in two setups: a headless one, where engine frames
 * move the playback time, and one with a real SDL device on the dummy driver. The headless tests
 * get their sources from the fixture, advance time with engine.frame(seconds) instead of waiting,
 * then compare the source's own state with the backend's count of playing channels. The last test
 * needs no engine and checks how the list of SDL drivers is filtered.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// The samples are a constant 0.25, not a wave, because the tests depend only on the length:
// `seconds` times the sample rate gives a clip that lasts that long.
std::shared_ptr<const AudioClip> tone(double seconds) {
  return std::make_shared<AudioClip>(
      "test",
      std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.25f));
}

class HeadlessAudio : public ::testing::Test {
 protected:
  // The engine owns the module; `audio` only borrows it and stays valid as long as `engine` does.
  HeadlessAudio() { audio = &engine.addModule(std::make_unique<AudioModule>(true)); }
  // The returned reference belongs to a new GameObject, so it dangles once that object is
  // destroyed. A null clip is allowed.
  AudioSource& source(std::shared_ptr<const AudioClip> clip, bool loop) {
    auto& s = GameObject::create("Sound").addComponent<AudioSource>();
    s.setClip(std::move(clip));
    s.setLoop(loop);
    return s;
  }
  Engine engine;
  AudioModule* audio = nullptr;
};

}  // namespace

TEST_F(HeadlessAudio, PlayingAgainRestartsOnTheSameChannel) {
  AudioSource& music = source(tone(10.0), true);
  music.play();
  int channel = music.channel();
  engine.frame(3.0);
  EXPECT_NEAR(music.time(), 3.0, 1e-6);

  // Playing a source that already sounds rewinds it in place. A playing count of 1 shows that no
  // second copy overlaps the first.
  music.play();
  EXPECT_EQ(music.channel(), channel);
  EXPECT_EQ(music.playCount(), 2);
  EXPECT_NEAR(music.time(), 0.0, 1e-6);
  EXPECT_EQ(audio->backend().playingCount(), 1);

  // A loop outlives its clip; a one-shot ends with it.
  AudioSource& click = source(tone(0.5), false);
  click.play();
  EXPECT_EQ(audio->backend().playingCount(), 2);
  EXPECT_NE(click.channel(), channel);
  // One long frame has to carry the loop past its end and finish the half-second click as well.
  engine.frame(12.0);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.time(), 2.0, 1e-6);  // 12 s into a 10 s loop
  EXPECT_FALSE(click.isPlaying());
}

TEST_F(HeadlessAudio, StopThenPlayStartsFromTheBeginning) {
  AudioSource& s = source(tone(2.0), false);
  s.play();
  engine.frame(1.0);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.0, 1e-6);
  // Deactivating the object silences its source without a call to stop().
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(HeadlessAudio, SourceWithoutClipPlaysNothing) {
  AudioSource& s = source(nullptr, true);
  s.play();
  // The count goes up with the call to play(), even though nothing sounds.
  EXPECT_EQ(s.playCount(), 1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(HeadlessAudio, DestroyedSourceGivesItsChannelBack) {
  AudioSource& first = source(tone(1.0), true);
  first.play();
  int channel = first.channel();
  GameObject::destroy(first.gameObject());
  // The backend is queried only after a frame has run, which lets the destruction be carried out.
  engine.runFrames(1);
  EXPECT_EQ(audio->backend().playingCount(), 0);
  AudioSource& second = source(tone(1.0), true);
  second.play();
  // Getting the same number again shows the channel was released and not leaked.
  EXPECT_EQ(second.channel(), channel);
}

TEST_F(HeadlessAudio, TemplateFieldsSetClipLoopAndVolume) {
  Json description = Json::parse(R"({"name": "Music", "components": [
      {"type": "AudioSource", "clip": "Sound/Button", "loop": true, "volume": 0.5}]})");
  auto* s = Resources::instantiateDescription(description).getComponent<AudioSource>();
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->clip());
  EXPECT_EQ(s->clip()->name(), "Sound/Button");
  EXPECT_TRUE(s->loop());
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);

  // Instantiating from a live object copies its settings, while the clip is shared: both sources
  // hold the same pointer.
  auto* copy = Resources::instantiate(s->gameObject()).getComponent<AudioSource>();
  EXPECT_EQ(copy->clip(), s->clip());
  EXPECT_TRUE(copy->loop());
}

// The mixer itself, on SDL's silent driver so the test needs no sound card.
TEST(MixerAudio, LoopingSourceRestartsOnOneMixerChannel) {
  // Must come before the module is created, since SDL chooses its driver from this variable when
  // audio starts.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine engine(EngineOptions{.headless = false});
  auto& audio = engine.addModule(std::make_unique<AudioModule>(false));
  ASSERT_TRUE(audio.realDevice());
  auto& s = GameObject::create("Sound").addComponent<AudioSource>();
  s.setClip(tone(5.0));
  s.setLoop(true);
  s.setVolume(0.5f);
  s.play();
  s.play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(audio.backend().playingCount(), 1);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  unsetenv("SDL_AUDIODRIVER");
}

TEST(MixerAudio, DriversToTryKeepSdlsOrderAndLeaveOutThoseThatReachNoDevice) {
  const std::vector<std::string> compiledIn{"pipewire", "pulseaudio", "alsa",
                                            "jack",     "disk",       "dummy"};
  // The disk and dummy drivers are dropped in both cases. The flag decides only about alsa, so
  // with false a list of alsa and dummy leaves nothing, which gives an empty string.
  EXPECT_EQ(SdlAudioBackend::driversToTry(compiledIn, true), "pipewire,pulseaudio,alsa,jack");
  EXPECT_EQ(SdlAudioBackend::driversToTry(compiledIn, false), "pipewire,pulseaudio,jack");
  EXPECT_EQ(SdlAudioBackend::driversToTry({"alsa", "dummy"}, false), "");
}
