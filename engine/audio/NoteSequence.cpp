/*
 * Parses melody text into timed notes with frequencies in hertz. The text is split at spaces, and
 * each token is appended at the running length in beats, which then advances by the token's own
 * length. Token order therefore sets the timing, and any token that cannot be read ends the parse
 * with an exception.
 */
#include "engine/audio/NoteSequence.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

[[noreturn]] void unreadable(std::string_view what) {
  throw std::invalid_argument("cannot read note \"" + std::string(what) + "\"");
}

float parseNumber(std::string_view text) {
  std::string s(text);
  std::size_t used = 0;
  float value = 0.0f;
  try {
    value = std::stof(s, &used);
  } catch (const std::exception&) {
    unreadable(text);
  }
  // std::stof stops quietly at the first character it cannot use, so "1x" would pass as 1 without
  // this check.
  if (used != s.size())
    unreadable(text);
  return value;
}

int semitoneOfLetter(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  // Running up to and including the text's size yields an empty last part after a trailing
  // separator. "C4+" thus gives "C4" and "", and the empty pitch is rejected, while parse skips
  // the empty parts left by repeated spaces.
  while (begin <= text.size()) {
    std::size_t end = text.find(separator, begin);
    if (end == std::string_view::npos)
      end = text.size();
    parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

}  // namespace

float NoteSequence::frequencyOf(std::string_view pitch) {
  if (pitch.empty())
    unreadable(pitch);
  int semitone = semitoneOfLetter(pitch[0]);
  // Only capital letters name notes; anything else, such as "c4", has to read as a number or
  // fails.
  if (semitone < 0)
    return parseNumber(pitch);
  std::size_t i = 1;
  if (i < pitch.size() && pitch[i] == '#') {
    // The semitone may leave the range 0 to 11, which the sum below absorbs: "Cb4" gives note 59,
    // the same as "B3".
    ++semitone;
    ++i;
  } else if (i < pitch.size() && pitch[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i >= pitch.size())
    unreadable(pitch);
  float octave = parseNumber(pitch.substr(i));
  // MIDI numbering: A4 (note 69) is 440 Hz.
  float midi = (octave + 1.0f) * 12.0f + static_cast<float>(semitone);
  return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

void NoteSequence::addToken(std::string_view token) {
  std::string_view pitches = token;
  float beats = 1.0f;
  if (auto colon = token.find(':'); colon != std::string_view::npos) {
    pitches = token.substr(0, colon);
    beats = parseNumber(token.substr(colon + 1));
  }
  if (beats <= 0.0f)
    unreadable(token);
  Note note{lengthBeats_, beats, {}};
  if (pitches != "r") {
    for (std::string_view tone : split(pitches, '+')) {
      auto arrow = tone.find('>');
      float from = frequencyOf(tone.substr(0, arrow));
      float to = arrow == std::string_view::npos ? from : frequencyOf(tone.substr(arrow + 1));
      // Plain numbers can be zero or negative, which no glide ratio could use.
      if (from <= 0.0f || to <= 0.0f)
        unreadable(token);
      note.tones.push_back({from, to});
    }
    notes_.push_back(std::move(note));
  }
  // A rest stores no note but still moves the next one along.
  lengthBeats_ += beats;
}

NoteSequence NoteSequence::parse(std::string_view text) {
  NoteSequence sequence;
  for (std::string_view token : split(text, ' ')) {
    if (!token.empty())
      sequence.addToken(token);
  }
  return sequence;
}

}  // namespace engine
