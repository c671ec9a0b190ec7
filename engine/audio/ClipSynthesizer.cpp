/*
 * Builds a mono clip from a JSON description. Each voice is parsed into settings and timed events,
 * and every tone of those events is added into one shared buffer that grows as later sounds need
 * room. The finished mix then goes through a fixed order of steps: trim the silent end, settle the
 * loop length, make room for the echo, apply it, wrap or cut to length, and scale to the wanted
 * peak. Each step relies on the buffer size or levels left by the one before.
 */
#include "engine/audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/audio/Envelope.h"
#include "engine/audio/NoteSequence.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SweepFilter.h"

namespace engine {

namespace {

constexpr double kLongestClipSeconds = 60.0;
// Caps the added echo time. A feedback of 0.9 needs 45 repeats to fade, which at a 0.5 s delay
// would otherwise add 22.5 s.
constexpr double kLongestEchoTail = 3.0;

// Tones that start together and share one hold time. The voice's release sounds after the hold, so
// an event can ring on into the next one.
struct Event {
  double start;  // seconds
  double held;   // seconds before the release
  std::vector<NoteSequence::Tone> tones;
};

struct Voice {
  Oscillator::Wave wave = Oscillator::Wave::Sine;
  float volume = 1.0f;
  float duty = 0.5f;
  std::uint32_t seed = 1;
  float pitchFactor = 1.0f;
  float vibratoRate = 0.0f;
  float vibratoCents = 0.0f;
  Envelope envelope;
  std::vector<SweepFilter> filters;
  std::vector<Event> events;
};

float numberOr(const Json& j, const char* key, float fallback) {
  return j[key].isNumber() ? j[key].asFloat() : fallback;
}

float pitchOf(const Json& value) {
  if (value.isNumber())
    return value.asFloat();
  if (value.isString())
    return NoteSequence::frequencyOf(value.asString());
  throw std::invalid_argument("a pitch must be hertz or a note name");
}

std::vector<Event> sequenceEvents(const Json& j, double start, double tempo) {
  NoteSequence sequence = NoteSequence::parse(j["notes"].asString());
  int repeat = std::max(1, j["repeat"].isNumber() ? j["repeat"].asInt() : 1);
  // At 120 beats per minute a one-beat note lasts 0.5 s; a gate of 0.9 holds it for 0.45 s and
  // then the release begins. The gate shortens the sound only, never the spacing of the notes.
  double gate = std::clamp(numberOr(j, "gate", 0.9f), 0.05f, 1.0f);
  double beat = 60.0 / tempo;
  std::vector<Event> events;
  for (int r = 0; r < repeat; ++r) {
    // The sequence length includes rests, so a trailing rest keeps its place between repeats:
    // "C4:1 r:1" at 120 beats per minute starts again every second.
    double offset = start + r * sequence.lengthBeats() * beat;
    for (const auto& note : sequence.notes()) {
      events.push_back({offset + note.startBeat * beat, note.beats * beat * gate, note.tones});
    }
  }
  return events;
}

std::vector<Event> toneEvent(const Json& j, double start) {
  if (!j["duration"].isNumber() || j["duration"].asDouble() <= 0.0)
    throw std::invalid_argument("a voice needs \"notes\" or a positive \"duration\"");
  float from = j.has("pitch") ? pitchOf(j["pitch"]) : 440.0f;
  float to = j.has("pitchEnd") ? pitchOf(j["pitchEnd"]) : from;
  // renderTone divides one pitch by the other and raises the ratio to a power, so both must be
  // above zero.
  if (from <= 0.0f || to <= 0.0f)
    throw std::invalid_argument("a pitch must be positive");
  return {{start, j["duration"].asDouble(), {{from, to}}}};
}

Voice readVoice(const Json& j, double tempo, std::uint32_t index) {
  Voice v;
  if (j["wave"].isString())
    v.wave = Oscillator::waveNamed(j["wave"].asString());
  v.volume = numberOr(j, "volume", 1.0f);
  v.duty = std::clamp(numberOr(j, "duty", 0.5f), 0.05f, 0.95f);
  // Voices without a seed get different ones (1, 7920, ...), so two noise voices do not produce
  // identical samples that merely add up to a louder one.
  v.seed = j["seed"].isNumber() ? static_cast<std::uint32_t>(j["seed"].asInt()) : index + 1;
  // Twelve semitones double the frequency: a transpose of 12 gives a factor of 2, and -12 gives
  // 0.5.
  v.pitchFactor = std::pow(2.0f, numberOr(j, "transpose", 0.0f) / 12.0f);
  v.vibratoRate = numberOr(j["vibrato"], "rate", 0.0f);
  v.vibratoCents = numberOr(j["vibrato"], "depth", 0.0f);
  v.envelope = Envelope::fromJson(j["envelope"]);
  for (std::size_t i = 0; i < j["filters"].size(); ++i) {
    v.filters.push_back(SweepFilter::fromJson(j["filters"].at(i)));
  }
  double start = std::max(0.0f, numberOr(j, "start", 0.0f));
  v.events = j["notes"].isString() ? sequenceEvents(j, start, tempo) : toneEvent(j, start);
  return v;
}

void renderTone(const Voice& v, const Event& e, const NoteSequence::Tone& tone, std::uint32_t seed,
                float rate, std::vector<float>& out) {
  Oscillator osc(v.wave, seed, v.duty);
  // Filters carry state from sample to sample, so each tone works on its own copies; sharing them
  // would let overlapping notes disturb each other.
  std::vector<SweepFilter> filters = v.filters;
  for (auto& f : filters)
    f.reset();
  const float held = static_cast<float>(e.held);
  const auto first = static_cast<std::size_t>(e.start * rate);
  const auto count = static_cast<std::size_t>((held + v.envelope.release) * rate);
  const float glide = tone.toHz / tone.fromHz;
  const float twoPi = 2.0f * std::numbers::pi_v<float>;
  // The buffer only grows here, which keeps what earlier tones wrote. The write pointer is taken
  // afterwards because resizing may move the samples.
  if (out.size() < first + count)
    out.resize(first + count, 0.0f);
  float* dest = out.data() + first;
  float vibrato = 1.0f;
  for (std::size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / rate;
    // Progress covers the held part only and stays at 1 through the release, so pitch glides and
    // filter sweeps have arrived by the time the note is let go.
    float progress = held > 0.0f ? std::min(t / held, 1.0f) : 1.0f;
    float hz = tone.fromHz * v.pitchFactor;
    // The glide is even in musical intervals, not in hertz: from 400 to 100 Hz the ratio is 0.25,
    // so the halfway pitch is 200 Hz.
    if (glide != 1.0f)
      hz *= std::pow(glide, progress);
    // Depth is the swing to either side in cents, 1200 to the octave. A depth of 100 moves the
    // pitch up and down by one semitone.
    if (v.vibratoCents != 0.0f) {
      // Vibrato moves slowly next to the sample rate: refresh it every few samples.
      if (i % 16 == 0)
        vibrato = std::exp2(v.vibratoCents / 1200.0f * std::sin(twoPi * v.vibratoRate * t));
      hz *= vibrato;
    }
    float s = osc.next(hz, rate) * v.envelope.level(t, held) * v.volume;
    if (!filters.empty()) {
      // Every filter gets the same input and their weighted outputs are summed, so their order
      // does not matter. The unfiltered signal is replaced, not mixed in.
      float sum = 0.0f;
      for (auto& f : filters)
        sum += f.process(s, progress, rate) * f.gain();
      s = sum;
    }
    dest[i] += s;
  }
}

void renderVoice(const Voice& v, float rate, std::vector<float>& out) {
  // Each tone takes the next seed, so repeated noise hits differ from each other while the whole
  // clip stays reproducible.
  std::uint32_t seed = v.seed;
  for (const auto& e : v.events) {
    for (const auto& tone : e.tones)
      renderTone(v, e, tone, seed++, rate, out);
  }
}

// Works out how many samples the echo needs after the last sound. With feedback 0.3 the fade takes
// 4 repeats plus 1, so a 0.2 s delay asks for about one second. Delay and feedback must be read as
// in applyEcho, or the tail would not fit the echo. Zero feedback is handled apart because its
// logarithm is not finite.
std::size_t echoTail(const Json& echo, float rate) {
  double delay = numberOr(echo, "delay", 0.0f);
  double feedback = std::clamp(numberOr(echo, "feedback", 0.3f), 0.0f, 0.9f);
  if (delay <= 0.0)
    return 0;
  // Repeats until they fall below 1% of the first.
  double repeats = feedback > 0.0 ? std::ceil(std::log(0.01) / std::log(feedback)) + 1 : 1;
  return static_cast<std::size_t>(std::min(delay * repeats, kLongestEchoTail) * rate);
}

void applyEcho(const Json& echo, float rate, std::vector<float>& out) {
  const auto delay = static_cast<std::size_t>(numberOr(echo, "delay", 0.0f) * rate);
  if (delay == 0)
    return;
  const float feedback = std::clamp(numberOr(echo, "feedback", 0.3f), 0.0f, 0.9f);
  const float mix = std::clamp(numberOr(echo, "mix", 0.3f), 0.0f, 1.0f);
  // The echo is built in a separate buffer so that it reads the dry signal only; feedback comes
  // from its own earlier samples. A single pulse of 1 with feedback 0.5 and mix 0.3 returns as
  // 0.3, then 0.15.
  std::vector<float> wet(out.size(), 0.0f);
  for (std::size_t i = delay; i < out.size(); ++i) {
    wet[i] = out[i - delay] + feedback * wet[i - delay];
  }
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] += mix * wet[i];
}

// Folds everything past the end back onto the start, as often as needed: with length 4, sample 9
// is added to sample 1. A shorter buffer is padded with silence.
void wrapInto(std::vector<float>& out, std::size_t length) {
  if (length == 0)
    return;
  for (std::size_t i = length; i < out.size(); ++i)
    out[i % length] += out[i];
  out.resize(length, 0.0f);
}

// Cuts the end only; silence at the start is timing and stays. The threshold follows the peak, so
// quiet clips are not cut short, and a wholly silent buffer becomes empty.
void trimSilence(std::vector<float>& out) {
  float peak = 0.0f;
  for (float s : out)
    peak = std::max(peak, std::abs(s));
  std::size_t end = out.size();
  while (end > 0 && std::abs(out[end - 1]) <= peak * 1e-4f)
    --end;
  out.resize(end);
}

void normalise(std::vector<float>& out, float peak) {
  float loudest = 0.0f;
  for (float s : out)
    loudest = std::max(loudest, std::abs(s));
  // A silent or empty clip has no peak to scale from, and dividing by it would spoil the samples.
  if (loudest <= 0.0f)
    return;
  float scale = peak / loudest;
  for (float& s : out)
    s *= scale;
}

// Gives the clip length in samples, where 0 means none was set. Seconds win over beats when both
// are present; 8 beats at 120 per minute give 4 s.
std::size_t requestedLength(const Json& d, double tempo, float rate) {
  double seconds = 0.0;
  if (d["beats"].isNumber())
    seconds = d["beats"].asDouble() * 60.0 / tempo;
  if (d["length"].isNumber())
    seconds = d["length"].asDouble();
  if (seconds < 0.0 || seconds > kLongestClipSeconds)
    throw std::invalid_argument("clip length out of range");
  return static_cast<std::size_t>(seconds * rate);
}

}  // namespace

std::vector<float> ClipSynthesizer::render(const Json& d, int sampleRate) {
  if (!d["voices"].isArray() || d["voices"].size() == 0)
    throw std::invalid_argument("a sound description needs \"voices\"");
  const float rate = static_cast<float>(sampleRate);
  const double tempo = numberOr(d, "tempo", 120.0f);
  if (tempo <= 0.0)
    throw std::invalid_argument("tempo must be positive");
  std::size_t length = requestedLength(d, tempo, rate);

  std::vector<float> out;
  for (std::size_t i = 0; i < d["voices"].size(); ++i) {
    Voice voice = readVoice(d["voices"].at(i), tempo, static_cast<std::uint32_t>(i * 7919));
    renderVoice(voice, rate, out);
    if (out.size() > kLongestClipSeconds * rate)
      throw std::invalid_argument("clip too long");
  }
  // Trimming comes before the loop length is taken, so a loop without a set length restarts right
  // after its last audible sample.
  trimSilence(out);
  const bool loop = d["loop"].isBool() && d["loop"].asBool();
  if (loop && length == 0)
    length = out.size();
  // applyEcho never enlarges the buffer, so the room for its tail has to exist first.
  out.resize(out.size() + echoTail(d["echo"], rate), 0.0f);
  applyEcho(d["echo"], rate, out);
  if (loop) {
    wrapInto(out, length);
  } else if (length > 0) {
    out.resize(length, 0.0f);
  } else {
    trimSilence(out);
  }
  // Scaling comes last because echo and wrapping both add samples together and change the peak.
  normalise(out, std::clamp(numberOr(d, "peak", 0.8f), 0.01f, 1.0f));
  return out;
}

}  // namespace engine
