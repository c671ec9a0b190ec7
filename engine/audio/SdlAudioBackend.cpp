#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kBufferFrames = 1024;

// Holds the mixing thread off the voices while the game changes them.
class DeviceLock {
 public:
  explicit DeviceLock(unsigned device) : device_(device) {
    if (device_)
      SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_)
      SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  unsigned device_;
};

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
  if (!device_)
    return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::driversToTry(const std::vector<std::string>& compiledIn,
                                          bool kernelHasSound) {
  std::string list;
  for (const std::string& driver : compiledIn) {
    // SDL never picks these two by itself. Without the kernel's sound support,
    // ALSA (and sndio, which falls back to ALSA here) could only reach a sound
    // server, which SDL has already tried directly; giving ALSA up costs a tenth of
    // a second, as SDL's device watcher sleeps that long before it can be stopped.
    bool needsKernelSound = driver == "alsa" || driver == "sndio";
    if (driver == "disk" || driver == "dummy" || (needsKernelSound && !kernelHasSound))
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
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = SdlAudioBackend::kOutputChannels;
  wanted.samples = kBufferFrames;
  // SDL calls this on its audio thread with the device locked.
  wanted.callback = [](void* mixer, Uint8* stream, int bytes) {
    static_cast<VoiceMixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream),
                                         bytes / static_cast<int>(sizeof(std::int16_t)));
  };
  wanted.userdata = &mixer_;
  // Allowing no changes makes SDL convert from our fixed format to whatever the device wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ != 0)
    return true;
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
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

int SdlAudioBackend::openChannel() {
  DeviceLock lock(device_);
  return mixer_.openVoice();
}

void SdlAudioBackend::closeChannel(int channel) {
  DeviceLock lock(device_);
  mixer_.closeVoice(channel);
}

void SdlAudioBackend::play(int channel, const std::shared_ptr<const AudioClip>& clip, bool loop,
                           float volume) {
  DeviceLock lock(device_);
  mixer_.play(channel, clip, loop, volume);
}

void SdlAudioBackend::stop(int channel) {
  DeviceLock lock(device_);
  mixer_.stop(channel);
}

void SdlAudioBackend::setVolume(int channel, float volume) {
  DeviceLock lock(device_);
  mixer_.setVolume(channel, volume);
}

bool SdlAudioBackend::isPlaying(int channel) const {
  DeviceLock lock(device_);
  return mixer_.isSounding(channel);
}

int SdlAudioBackend::playingCount() const {
  DeviceLock lock(device_);
  return mixer_.soundingCount();
}

int SdlAudioBackend::openChannelCount() const {
  DeviceLock lock(device_);
  return mixer_.openCount();
}

}  // namespace engine
