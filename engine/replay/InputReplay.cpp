/*
 * Reads a script into a list of events and queues the input ones into Input. load hands the file's
 * text to parse, which cuts each line into words, takes off an optional frame word, lets parseStep
 * choose a parser by the step's name, and finally sorts runs of steps that carry a frame. A bad
 * line throws with its number, so a script is checked in full before any step is played. feed then
 * handles one event at a time and keeps no state.
 */
#include "engine/replay/InputReplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/window/KeyMap.h"

namespace engine {

namespace {

[[noreturn]] void fail(int line, const std::string& why) {
  throw std::runtime_error("input replay line " + std::to_string(line) + ": " + why);
}

// stof stops at the first character it cannot use, so the whole word must be used up: "12px" uses
// 2 of 4 characters and fails. A throw from stof sets the count to 0, which fails the same check.
float number(const std::string& word, int line) {
  std::size_t used = 0;
  float v = 0.0f;
  try {
    v = std::stof(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // "nan" and "inf" read as numbers, but name no place on the canvas.
  if (used != word.size() || !std::isfinite(v))
    fail(line, "\"" + word + "\" is not a number");
  return v;
}

// A leading '-' counts too, so that "-5" is reported as a bad frame number and not as an unknown
// step.
bool isFrameWord(const std::string& word) {
  return !word.empty() &&
         (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '+' || word[0] == '-');
}

// "+12" gives 12 with relative set, "12" gives 12 without it. The word must not be empty, which
// isFrameWord has checked.
std::int64_t frameOf(const std::string& word, int line, bool& relative) {
  relative = word[0] == '+';
  std::string digits = relative ? word.substr(1) : word;
  std::size_t used = 0;
  std::int64_t frame = -1;
  try {
    frame = std::stoll(digits, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoll accepts a sign of its own, so the first character must be a digit to turn away "++5" and
  // "+-0".
  if (digits.empty() || used != digits.size() || frame < 0 ||
      !std::isdigit(static_cast<unsigned char>(digits[0])))
    fail(line, "\"" + word + "\" is not a frame number");
  return frame;
}

// down and up may leave out the position; the event then holds none, and feed presses or releases
// without moving the pointer.
void parsePointer(const std::vector<std::string>& w, int line, InputReplay::Event& e) {
  using Kind = InputReplay::Kind;
  e.kind = w[0] == "down" ? Kind::PointerDown : w[0] == "up" ? Kind::PointerUp : Kind::PointerMove;
  if (w.size() == 3) {
    e.canvasPosition = Vec2{number(w[1], line), number(w[2], line)};
  } else if (w.size() != 1 || e.kind == Kind::PointerMove) {
    fail(line, w[0] + " needs X and Y" + (e.kind == Kind::PointerMove ? "" : " or nothing"));
  }
}

void parseKey(const std::vector<std::string>& w, int line, InputReplay::Event& e) {
  e.kind = w[0] == "key-down" ? InputReplay::Kind::KeyDown : InputReplay::Kind::KeyUp;
  if (w.size() != 2)
    fail(line, w[0] + " needs one key name");
  // Names are resolved while parsing, so an unknown key fails before the replay starts.
  auto key = KeyMap::fromName(w[1]);
  if (!key)
    fail(line, "unknown key \"" + w[1] + "\"");
  e.key = *key;
}

void parseWait(const std::vector<std::string>& w, int line, InputReplay::Event& e) {
  e.kind = InputReplay::Kind::Wait;
  // Drops the five characters of "WAIT_", which parseStep has matched: WAIT_SCENE leaves SCENE.
  e.condition = w[0].substr(5);
  if (e.condition.empty() || w.size() < 2 || w.size() > 3)
    fail(line, "a wait is WAIT_CONDITION WHAT [SECONDS]");
  e.argument = w[1];
  if (w.size() == 3) {
    e.timeoutSeconds = number(w[2], line);
    if (!(e.timeoutSeconds > 0))
      fail(line, "the time-out must be more than 0 seconds");
  }
}

void parseNamed(const std::vector<std::string>& w, int line, InputReplay::Event& e) {
  using Kind = InputReplay::Kind;
  e.kind = w[0] == "SHOT"     ? Kind::Shot
           : w[0] == "COUNTS" ? Kind::Counts
           : w[0] == "TAP"    ? Kind::Tap
                              : Kind::Text;
  if (w.size() != 2)
    fail(line, w[0] + " needs one name");
  e.argument = w[1];
}

void parseStep(const std::vector<std::string>& w, int line, bool afterFrame,
               InputReplay::Event& e) {
  const std::string& name = w[0];
  if (name == "down" || name == "up" || name == "move") {
    parsePointer(w, line, e);
  } else if (name == "key-down" || name == "key-up") {
    parseKey(w, line, e);
  } else if (name == "type") {
    if (w.size() < 2)
      fail(line, "type needs the text to type");
    e.kind = InputReplay::Kind::Type;
    // The words are joined again with single spaces, so a run of spaces in the script is typed as
    // one.
    for (std::size_t i = 1; i < w.size(); ++i)
      e.argument += (i > 1 ? " " : "") + w[i];
  } else if (name == "AIM") {
    if (w.size() != 5)
      fail(line, "AIM needs X Y RADIUS OBJECT");
    e.kind = InputReplay::Kind::Aim;
    e.canvasPosition = Vec2{number(w[1], line), number(w[2], line)};
    e.radius = number(w[3], line);
    e.argument = w[4];
  } else if (name.rfind("WAIT_", 0) == 0) {
    parseWait(w, line, e);
  } else if (name == "SHOT" || name == "COUNTS" || name == "TEXT" || name == "TAP") {
    parseNamed(w, line, e);
  } else if (name == "QUIT") {
    if (w.size() != 1)
      fail(line, "QUIT takes nothing after it");
    e.kind = InputReplay::Kind::Quit;
  } else {
    const char* steps =
        " (down, up, move, key-down, key-up, type, TAP, AIM, WAIT_..., SHOT, COUNTS, TEXT, QUIT)";
    fail(line, afterFrame ? "unknown event \"" + name + "\"" + steps
                          : "\"" + name + "\" is not a frame number nor a step" + steps);
  }
}

}  // namespace

InputReplay InputReplay::parse(const std::string& text) {
  InputReplay replay;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // Without a '#', find gives npos and substr keeps the whole line. The cut comes before the
    // words are split, so typed text and names cannot hold a '#'.
    raw = raw.substr(0, raw.find('#'));
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;)
      w.push_back(word);
    if (w.empty())
      continue;
    Event e;
    e.line = lineNumber;
    // A step without a frame word stays relative with frame 0, the same as "+0".
    e.relative = true;
    const bool framed = isFrameWord(w[0]);
    if (framed) {
      e.frame = frameOf(w[0], lineNumber, e.relative);
      w.erase(w.begin());
      if (w.empty())
        fail(lineNumber, "missing event after the frame number");
    }
    parseStep(w, lineNumber, framed, e);
    replay.events_.push_back(e);
  }
  // Within a run of lines with a FRAME, frame order (file order within a frame).
  std::size_t begin = 0;
  auto& steps = replay.events_;
  // A relative step counts from the one above it, so it must keep its place and ends the run being
  // sorted: 30, 10, +5, 20 becomes 10, 30, +5, 20.
  while (begin < steps.size()) {
    std::size_t end = begin;
    while (end < steps.size() && !steps[end].relative)
      ++end;
    std::stable_sort(steps.begin() + begin, steps.begin() + end,
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    begin = end + 1;
  }
  return replay;
}

InputReplay InputReplay::load(const std::filesystem::path& file) {
  // A folder opens as a stream and reads as an empty replay: say so instead.
  std::error_code ec;
  if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec))
    throw std::runtime_error("the input replay " + file.string() + " is not a file");
  std::ifstream in(file);
  if (!in)
    throw std::runtime_error("cannot read the input replay " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

void InputReplay::feed(const Event& e, int screenWidth, int screenHeight) {
  // isInput compares against Aim in the order of Kind, so the enumerators' order matters here.
  if (!e.isInput())
    return;
  // The move is queued before the button, so a press lands at its own position. On a screen 720
  // wide, canvas x 540 becomes 360.
  if (e.canvasPosition) {
    Input::movePointer({e.canvasPosition->x * screenWidth / kCanvasWidth,
                        e.canvasPosition->y * screenHeight / kCanvasHeight});
  }
  switch (e.kind) {
    case Kind::PointerDown:
    case Kind::Aim:
      Input::pressButton(0);
      break;
    case Kind::PointerUp:
      Input::releaseButton(0);
      break;
    case Kind::KeyDown:
      Input::pressKey(e.key);
      break;
    case Kind::KeyUp:
      Input::releaseKey(e.key);
      break;
    case Kind::Type:
      Input::typeText(e.argument);
      break;
    // A pointer move was already queued above, and a tap queues nothing here.
    default:
      break;
  }
}

}  // namespace engine
