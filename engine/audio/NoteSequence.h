#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A melody written as text, one token per step, separated by spaces:
//   "C4:1"      note C in octave 4 for one beat ("F#3", "Bb5"; the length defaults to 1)
//   "C4+E4:2"   a chord
//   "C3>C1:0.5" a glide from the first pitch to the second over the note
//   "r:1"       a rest
class NoteSequence {
 public:
  struct Tone {
    float fromHz;
    float toHz;
  };
  struct Note {
    float startBeat;
    float beats;
    std::vector<Tone> tones;
  };

  // Throws std::invalid_argument naming the token it cannot read.
  static NoteSequence parse(std::string_view text);
  // "A4" -> 440 Hz; also accepts a plain number of hertz ("220").
  static float frequencyOf(std::string_view pitch);

  const std::vector<Note>& notes() const { return notes_; }
  float lengthBeats() const { return lengthBeats_; }

 private:
  void addToken(std::string_view token);

  std::vector<Note> notes_;
  float lengthBeats_ = 0.0f;
};

}  // namespace engine
