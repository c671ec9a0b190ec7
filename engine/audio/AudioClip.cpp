/*
 * Loads sounds by resource path and shares each one as an immutable clip. load answers from a
 * process-wide cache and otherwise calls loadUncached, which decodes a sound file or, if there is
 * none, renders a JSON description. Rendered samples are also kept on disk through CacheFiles.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioFileDecoder.h"
#include "engine/audio/ClipSynthesizer.h"
#include "engine/core/CacheFiles.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
  return clips;
}

std::uint64_t nextId() {
  // The counter is atomic, so clips made on different threads still get distinct ids. The first id
  // is 1.
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

// Synthesising a tune takes long enough to slow the game's start: the samples an
// earlier start made from the same description are read back instead.
std::vector<float> synthesiseOrRecall(const std::string& text) {
  // The key holds the full description and the rate, so a change to either leads to a new entry.
  const std::string key = text + "\n@" + std::to_string(AudioClip::kSampleRate);
  // Data that is not a whole number of floats is ignored, and the tune is rendered again.
  if (auto cached = CacheFiles::read("sound", key); cached && cached->size() % sizeof(float) == 0) {
    std::vector<float> samples(cached->size() / sizeof(float));
    std::memcpy(samples.data(), cached->data(), cached->size());
    return samples;
  }
  std::vector<float> samples = ClipSynthesizer::render(Json::parse(text), AudioClip::kSampleRate);
  CacheFiles::write(
      "sound", key,
      {reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size() * sizeof(float)});
  return samples;
}

std::shared_ptr<const AudioClip> loadUncached(std::string_view path) {
  std::string name(path);
  if (auto file = Resources::locate(path, {".wav", ".ogg", ""})) {
    if (auto samples = AudioFileDecoder::decode(*file, AudioClip::kSampleRate)) {
      return std::make_shared<AudioClip>(name, std::move(*samples));
    }
    // A sound file that fails to decode ends the search, even if a .json description lies beside
    // it.
    if (file->extension() != ".json") {
      Log::warning("sound file \"", name, "\" could not be decoded");
      return nullptr;
    }
  }
  if (!Resources::locate(path, {".json"})) {
    Log::warning("no sound at \"", name, "\"");
    return nullptr;
  }
  try {
    return std::make_shared<AudioClip>(
        name, synthesiseOrRecall(Resources::loadText(std::string(path) + ".json")));
  } catch (const std::exception& e) {
    Log::warning("sound description \"", name, "\" is unusable: ", e.what());
    return nullptr;
  }
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate),
      id_(nextId()) {}

double AudioClip::lengthSeconds() const {
  // Samples are mono, so their count over the rate is the length: 88200 at 44100 gives 2 seconds.
  return static_cast<double>(samples_.size()) / sampleRate_;
}

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view path) {
  auto& clips = cache();
  if (auto it = clips.find(path); it != clips.end())
    return it->second;
  auto clip = loadUncached(path);
  // A miss is remembered too, so a missing sound warns once rather than every play.
  clips.emplace(std::string(path), clip);
  return clip;
}

void AudioClip::clearCache() {
  // Sources holding a clip keep it alive. A later load makes a new clip with a new id, and tries
  // remembered misses again.
  cache().clear();
}

}  // namespace engine
