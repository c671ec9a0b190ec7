/*
 * Decodes .wav and .ogg files to mono floats at the rate the caller asks for. decode picks the
 * path by file extension: SDL converts format, channels and rate of a WAV in one go, while Vorbis
 * output is mixed down here and then passed to resample.
 */
#include "engine/audio/AudioFileDecoder.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/audio/VorbisDecoder.h"

namespace engine {

namespace {

// Linear interpolation is plenty for game sound effects.
std::vector<float> resample(const std::vector<float>& in, int fromRate, int toRate) {
  if (fromRate == toRate || in.empty())
    return in;
  // step is the distance in input samples between two outputs. From 22050 to 44100 it is 0.5, so 4
  // samples become 8, and output 3 lies at 1.5, halfway between inputs 1 and 2.
  double step = static_cast<double>(fromRate) / toRate;
  auto count = static_cast<std::size_t>(static_cast<double>(in.size()) / step);
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    double at = static_cast<double>(i) * step;
    auto k = static_cast<std::size_t>(at);
    float frac = static_cast<float>(at - static_cast<double>(k));
    // Past the last input sample there is nothing to blend with, so that sample is held.
    float next = k + 1 < in.size() ? in[k + 1] : in[k];
    out[i] = in[k] + (next - in[k]) * frac;
  }
  return out;
}

}  // namespace

std::optional<std::vector<float>> AudioFileDecoder::decode(const std::filesystem::path& file,
                                                           int sampleRate) {
  std::string ext = file.extension().string();
  if (ext == ".wav")
    return decodeWav(file, sampleRate);
  if (ext == ".ogg")
    return decodeOgg(file, sampleRate);
  return std::nullopt;
}

std::optional<std::vector<float>> AudioFileDecoder::decodeWav(const std::filesystem::path& file,
                                                              int sampleRate) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes))
    return std::nullopt;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, sampleRate) <
      0) {
    SDL_FreeWAV(data);
    return std::nullopt;
  }
  // SDL converts in place, so the buffer must have room for len_mult times the input, the largest
  // size the data reaches on the way.
  std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(work.data(), data, bytes);
  SDL_FreeWAV(data);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
    return std::nullopt;
  // len_cvt is set only by a conversion; data already in the target format keeps its length. Both
  // count bytes, not samples.
  int produced = cvt.needed ? cvt.len_cvt : cvt.len;
  std::vector<float> samples(static_cast<std::size_t>(produced) / sizeof(float));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  return samples;
}

std::optional<std::vector<float>> AudioFileDecoder::decodeOgg(const std::filesystem::path& file,
                                                              int sampleRate) {
  int channels = 0;
  int rate = 0;
  short* pcm = nullptr;
  int frames = VorbisDecoder::decodeFile(file.c_str(), &channels, &rate, &pcm);
  if (frames <= 0 || channels <= 0 || rate <= 0) {
    // pcm starts as null, so freeing it is fine even when the decoder allocated nothing.
    std::free(pcm);
    return std::nullopt;
  }
  std::vector<float> mono(static_cast<std::size_t>(frames));
  for (int f = 0; f < frames; ++f) {
    float sum = 0.0f;
    for (int c = 0; c < channels; ++c)
      sum += pcm[f * channels + c];
    // Averages the channels and scales 16-bit values to floats: stereo 16384 and 0 give 16384 /
    // 65536 = 0.25.
    mono[static_cast<std::size_t>(f)] = sum / (32768.0f * static_cast<float>(channels));
  }
  std::free(pcm);
  return resample(mono, rate, sampleRate);
}

}  // namespace engine
