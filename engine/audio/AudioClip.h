#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decoded sound: mono float samples in [-1, 1] at a fixed rate. Immutable once made,
// so one clip is shared by every source that plays it.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);

  // The clip at a resource path ("Sound/Login"): a .wav or .ogg file there, else a
  // sound description (.json) synthesised now. Loaded once and kept; nullptr (with
  // a warning) when nothing usable is found.
  static std::shared_ptr<const AudioClip> load(std::string_view path);
  static void clearCache();

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }
  double lengthSeconds() const;
  // Distinct for every clip made in this process (backends key their copies by it).
  std::uint64_t id() const { return id_; }

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
  std::uint64_t id_;
};

}  // namespace engine
