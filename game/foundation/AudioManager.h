#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/foundation/SingletonMonoBase.h"

// Plays the game's music and sound effects by name, one cached source per name.
// The first request of a name fixes its loop flag and volume for good.
class AudioManager : public SingletonMonoBase<AudioManager> {
  ENGINE_COMPONENT(AudioManager)
 public:
  // `callBack` is never invoked.
  void PlayAudio(const std::string& audioName, bool isLoop, float volume,
                 const std::function<void(engine::AudioSource*)>& callBack = nullptr);
  // A stop, not a pause: the next play starts from the beginning.
  void PauseAudio(const std::string& audioName);
  // Throws std::out_of_range for a name that has no source yet.
  void ChangeSoundValue(const std::string& audioName, float volume);

  // The registered manager; throws when the scene carries none, which is a fault of
  // the scene data (callers never test for it).
  static AudioManager& Current();

  // The cached source of a name, or null.
  engine::AudioSource* SourceOf(const std::string& audioName) const;

 protected:
  void start() override;
  void onDestroy() override;

 private:
  engine::GameObject& Host();

  engine::Ref<engine::GameObject> _audioSourceObj;
  // The persistent "Sound" host this manager made before its first frame. It goes
  // with the manager: a manager lives with its scene, and without this each scene
  // load that plays a sound early (every run's set-up, every return to the lobby)
  // would leave one more host, its sources and their sound channels behind.
  engine::Ref<engine::GameObject> _earlyHost;
  std::map<std::string, engine::Ref<engine::AudioSource>> _audioDict;
};
