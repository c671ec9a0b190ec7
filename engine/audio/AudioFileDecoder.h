#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// Sound files on disk, decoded to mono float samples at a given rate.
class AudioFileDecoder {
 public:
  // .wav (any format SDL reads) or .ogg (Vorbis); nothing when unreadable.
  static std::optional<std::vector<float>> decode(const std::filesystem::path& file,
                                                  int sampleRate);

 private:
  static std::optional<std::vector<float>> decodeWav(const std::filesystem::path& file,
                                                     int sampleRate);
  static std::optional<std::vector<float>> decodeOgg(const std::filesystem::path& file,
                                                     int sampleRate);
};

}  // namespace engine
