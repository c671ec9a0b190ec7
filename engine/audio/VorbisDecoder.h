#pragma once

namespace engine {

// The Vorbis decoder compiled into the engine (engine-private).
class VorbisDecoder {
 public:
  // Interleaved 16-bit frames in a malloc'd buffer the caller frees; the frame
  // count, or a negative number on failure.
  static int decodeFile(const char* path, int* channels, int* sampleRate, short** output);
};

}  // namespace engine
