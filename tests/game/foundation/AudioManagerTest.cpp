/*
 * Checks that AudioManager keeps one AudioSource per sound name and decides which object carries
 * it. PlayAudio creates the source on the first request for a name, and SourceOf hands back that
 * same source later. The frame count matters: once a frame has run, the source sits on the
 * manager's own object, while a sound asked for earlier lands on a separate persistent host. The
 * last cases cover releasing that host and a name with no clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/foundation/AudioManager.h"
#include "tests/game/support/GameFixture.h"

using AudioManagerTest = GameFixture;

TEST_F(AudioManagerTest, OneSourcePerNameKeepsTheFirstRequestsSettings) {
  auto& manager = engine::GameObject::create("Audio").addComponent<AudioManager>();
  engine->runFrames(1);
  manager.PlayAudio("Login", true, 0.5f);
  engine::AudioSource* login = manager.SourceOf("Login");
  ASSERT_NE(login, nullptr);
  int channel = login->channel();
  // The second request differs in loop and volume, yet the source keeps true and 0.5 from the
  // first. What it does change is the play count, which goes from 1 to 2 on the same channel.
  manager.PlayAudio("Login", false, 1.0f);
  EXPECT_EQ(manager.SourceOf("Login"), login);
  EXPECT_TRUE(login->loop());
  EXPECT_FLOAT_EQ(login->volume(), 0.5f);
  EXPECT_EQ(login->playCount(), 2);  // started over, not stacked
  EXPECT_EQ(login->channel(), channel);
  EXPECT_EQ(&login->gameObject(), &manager.gameObject());
  manager.PauseAudio("Login");
  EXPECT_FALSE(login->isPlaying());
  manager.PlayAudio("Login", true, 0.5f);
  EXPECT_TRUE(login->isPlaying());
  // An unknown name is handled differently by the two calls: ChangeSoundValue throws, while
  // PauseAudio below ignores it.
  EXPECT_THROW(manager.ChangeSoundValue("Nothing", 1.0f), std::out_of_range);
  manager.PauseAudio("Nothing");  // no source: nothing happens
}

TEST_F(AudioManagerTest, SoundBeforeTheFirstFrameGoesToAPersistentHost) {
  auto& manager = engine::GameObject::create("Audio").addComponent<AudioManager>();
  // No frame has run since the manager was added, which is what sends this source to the "Sound"
  // object.
  manager.PlayAudio("Button", false, 1.0f);
  engine::AudioSource* button = manager.SourceOf("Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->gameObject().name(), "Sound");
  EXPECT_EQ(button->gameObject().scene(), &engine->world().persistentScene());
}

TEST_F(AudioManagerTest, ThePersistentHostGoesWithItsManager) {
  // A manager per scene, each asked for a sound before its first frame, as the
  // lobby and every map are: no host, source or channel stays behind them.
  const auto before = engine->liveCounts();
  // Three rounds make a leftover per manager add up, so the counts afterwards would differ from
  // those taken before the loop.
  for (int scene = 0; scene < 3; ++scene) {
    auto& object = engine::GameObject::create("Audio");
    auto& manager = object.addComponent<AudioManager>();
    manager.PlayAudio("Login", true, 0.5f);
    engine->runFrames(1);
    EXPECT_TRUE(manager.SourceOf("Login")->isPlaying());
    engine::GameObject::destroy(object);
    // Destruction completes with the frame, so the counts are comparable only after this one has
    // run.
    engine->runFrames(1);
  }
  EXPECT_EQ(engine::GameObject::find("Sound"), nullptr);
  const auto after = engine->liveCounts();
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.soundSources, before.soundSources);
}

TEST_F(AudioManagerTest, MissingClipStillCachesASilentSource) {
  auto& manager = engine::GameObject::create("Audio").addComponent<AudioManager>();
  manager.PlayAudio("NoSuchClip", false, 1.0f);
  ASSERT_NE(manager.SourceOf("NoSuchClip"), nullptr);
  // The source exists but holds no clip, so callers can find a non-null source and still get a
  // null clip.
  EXPECT_EQ(manager.SourceOf("NoSuchClip")->clip(), nullptr);
}
