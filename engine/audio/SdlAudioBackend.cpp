#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
  if (!opened_)
    return;
  Mix_HaltChannel(-1);
  for (auto& [id, c] : chunks_)
    Mix_FreeChunk(c->chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::driversToTry(const std::vector<std::string>& compiledIn,
                                          bool kernelHasSound) {
  std::string list;
  for (const std::string& driver : compiledIn) {
    // SDL never picks these two by itself; ALSA without the kernel's sound support
    // could only reach a sound server, which SDL has already tried directly, and
    // giving it up costs a tenth of a second: SDL's device watcher sleeps that long
    // before it can be stopped.
    if (driver == "disk" || driver == "dummy" || (driver == "alsa" && !kernelHasSound))
      continue;
    list += (list.empty() ? "" : ",") + driver;
  }
  return list;
}

bool SdlAudioBackend::openDevice() {
  // The player's own SDL_AUDIODRIVER is tried as it stands.
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  if (!chosen || !*chosen) {
    std::vector<std::string> compiledIn;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
      compiledIn.push_back(SDL_GetAudioDriver(i));
    std::error_code ignored;
    std::string drivers =
        driversToTry(compiledIn, std::filesystem::exists("/proc/asound", ignored));
    if (drivers.empty()) {
      SDL_SetError("no sound driver can reach a device");
      return false;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return false;
  // Allowing no changes makes SDL convert from our fixed format to whatever the device wants.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames,
                          nullptr, 0) == 0) {
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool SdlAudioBackend::open() {
  // Without a device the null backend stands in: SDL's silent driver would keep a
  // mixing thread busy for nothing and hold up quitting until its next wake-up.
  if (!openDevice()) {
    Log::warning("no audio device (", SDL_GetError(), "); the game runs silent");
    return false;
  }
  opened_ = true;
  Mix_AllocateChannels(0);
  return true;
}

int SdlAudioBackend::openChannel() {
  if (!freeChannels_.empty()) {
    int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
  }
  Mix_AllocateChannels(++allocated_);
  return allocated_ - 1;
}

void SdlAudioBackend::closeChannel(int channel) {
  if (channel < 0 || channel >= allocated_)
    return;
  Mix_HaltChannel(channel);
  freeChannels_.push_back(channel);
}

Mix_Chunk* SdlAudioBackend::chunkFor(const AudioClip& clip) {
  auto it = chunks_.find(clip.id());
  if (it != chunks_.end())
    return it->second->chunk;
  auto c = std::make_unique<Chunk>();
  c->pcm.reserve(clip.samples().size() * kOutputChannels);
  for (float s : clip.samples()) {
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    for (int k = 0; k < kOutputChannels; ++k)
      c->pcm.push_back(v);
  }
  c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()),
                               static_cast<Uint32>(c->pcm.size() * sizeof(std::int16_t)));
  Mix_Chunk* chunk = c->chunk;
  chunks_.emplace(clip.id(), std::move(c));
  return chunk;
}

void SdlAudioBackend::play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                           float volume) {
  if (channel < 0 || channel >= allocated_)
    return;
  Mix_HaltChannel(channel);
  if (!clip || clip->samples().empty())
    return;
  Mix_Chunk* chunk = chunkFor(*clip);
  if (!chunk)
    return;
  setVolume(channel, volume);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::debug("sound \"", clip->name(), "\" did not start: ", Mix_GetError());
  }
}

void SdlAudioBackend::stop(int channel) {
  if (channel >= 0 && channel < allocated_)
    Mix_HaltChannel(channel);
}

void SdlAudioBackend::setVolume(int channel, float volume) {
  if (channel < 0 || channel >= allocated_)
    return;
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudioBackend::isPlaying(int channel) const {
  return channel >= 0 && channel < allocated_ && Mix_Playing(channel) != 0;
}

int SdlAudioBackend::playingCount() const {
  return allocated_ > 0 ? Mix_Playing(-1) : 0;
}

int SdlAudioBackend::openChannelCount() const {
  return allocated_ - static_cast<int>(freeChannels_.size());
}

}  // namespace engine
