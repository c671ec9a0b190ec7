/*
 * Keeps one audio source per sound name and reuses it on later plays. New sources go on the
 * manager's own object once start has run; before that, Host creates a persistent object for them.
 * When start switches the host, sources already made stay where they are and are still found by
 * name through the map.
 */
#include "game/foundation/AudioManager.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"

AudioManager& AudioManager::Current() {
  AudioManager* manager = Instance();
  if (!manager)
    throw std::logic_error("no AudioManager is registered in this scene");
  return *manager;
}

void AudioManager::start() {
  _audioSourceObj = gameObject();
}

void AudioManager::onDestroy() {
  // The reference is empty when no sound was played before start, and the host may already be due
  // for destruction.
  if (_earlyHost && !_earlyHost->destroyRequested())
    engine::GameObject::destroy(*_earlyHost);
}

engine::GameObject& AudioManager::Host() {
  if (!_audioSourceObj) {
    // Before this manager's first frame, or after its object went: a host of its own
    // that outlives scene loads.
    engine::GameObject& sound = engine::GameObject::create("Sound");
    engine::GameObject::dontDestroyOnLoad(sound);
    _audioSourceObj = sound;
    _earlyHost = sound;
  }
  return *_audioSourceObj;
}

void AudioManager::PlayAudio(const std::string& audioName, bool isLoop, float volume,
                             const std::function<void(engine::AudioSource*)>& /*callBack*/) {
  engine::GameObject& host = Host();
  auto cached = _audioDict.find(audioName);
  // A source whose host object was destroyed is replaced rather than used.
  if (cached != _audioDict.end() && cached->second) {
    cached->second->play();
    return;
  }
  auto& source = host.addComponent<engine::AudioSource>();
  source.setClip(engine::AudioClip::load("Sound/" + audioName));
  source.setLoop(isLoop);
  source.setVolume(volume);
  source.play();
  // Assignment through the index also overwrites an entry whose source is gone, where insert would
  // keep the dead one.
  _audioDict[audioName] = source;
}

void AudioManager::PauseAudio(const std::string& audioName) {
  if (engine::AudioSource* source = SourceOf(audioName))
    source->stop();
}

void AudioManager::ChangeSoundValue(const std::string& audioName, float volume) {
  auto it = _audioDict.find(audioName);
  if (it == _audioDict.end())
    throw std::out_of_range("no sound source named \"" + audioName + "\"");
  it->second->setVolume(volume);
}

engine::AudioSource* AudioManager::SourceOf(const std::string& audioName) const {
  auto it = _audioDict.find(audioName);
  return it == _audioDict.end() ? nullptr : it->second.get();
}
