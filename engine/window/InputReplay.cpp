/*
 * Turns replay text into a list of events sorted by frame, then hands them to Input as frames come
 * up. parse() checks the whole text before returning, so a malformed line stops the replay from
 * being created at all. After that, next_ moves forward through the list and an event is fed once.
 */
#include "engine/window/InputReplay.h"

#include <algorithm>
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

float number(const std::string& word, int line) {
  std::size_t used = 0;
  float v = 0.0f;
  try {
    // stof stops at the first character it can't use, so the count of characters read must match
    // the word: "12px" reads 2 of 4 and is refused. A failed conversion sets the count to 0, which
    // no word matches, as words are never empty.
    v = std::stof(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // "nan" and "inf" read as numbers, but name no place on the canvas.
  if (used != word.size() || !std::isfinite(v))
    fail(line, "\"" + word + "\" is not a number");
  return v;
}

}  // namespace

InputReplay InputReplay::parse(const std::string& text) {
  InputReplay replay;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // With no '#', find() gives npos and substr() keeps the whole line.
    raw = raw.substr(0, raw.find('#'));
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string word; words >> word;)
      w.push_back(word);
    if (w.empty())
      continue;
    Event e;
    std::size_t used = 0;
    try {
      e.frame = std::stoll(w[0], &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != w[0].size() || e.frame < 0)
      fail(lineNumber, "\"" + w[0] + "\" is not a frame number");
    if (w.size() < 2)
      fail(lineNumber, "missing event after the frame number");
    const std::string& name = w[1];
    if (name == "down" || name == "up" || name == "move") {
      e.kind = name == "down" ? Kind::PointerDown
               : name == "up" ? Kind::PointerUp
                              : Kind::PointerMove;
      // Four words carry a position. "down" or "up" alone leaves canvasPosition empty, so the
      // pointer acts where it already is; a single coordinate is an error.
      if (w.size() == 4) {
        e.canvasPosition = Vec2{number(w[2], lineNumber), number(w[3], lineNumber)};
      } else if (w.size() != 2 || e.kind == Kind::PointerMove) {
        fail(lineNumber,
             name + " needs X and Y" + (e.kind == Kind::PointerMove ? "" : " or nothing"));
      }
    } else if (name == "key-down" || name == "key-up") {
      e.kind = name == "key-down" ? Kind::KeyDown : Kind::KeyUp;
      if (w.size() != 3)
        fail(lineNumber, name + " needs one key name");
      auto key = KeyMap::fromName(w[2]);
      if (!key)
        fail(lineNumber, "unknown key \"" + w[2] + "\"");
      e.key = *key;
    } else {
      fail(lineNumber, "unknown event \"" + name + "\" (down, up, move, key-down, key-up)");
    }
    replay.events_.push_back(e);
  }
  // Lines may come in any frame order. The stable sort keeps file order within a frame, so a
  // "down" written before an "up" still comes first.
  std::stable_sort(replay.events_.begin(), replay.events_.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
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

void InputReplay::feedUpTo(std::int64_t frame, int screenWidth, int screenHeight) {
  // Uses <= so that events of skipped frames are still delivered, late but in order.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    if (e.canvasPosition) {
      // Scales each axis by itself: on a 720x1280 screen, 540 960 becomes 360 640. The move comes
      // before the press or release below, so the button acts at the new place.
      Input::movePointer({e.canvasPosition->x * screenWidth / kCanvasWidth,
                          e.canvasPosition->y * screenHeight / kCanvasHeight});
    }
    switch (e.kind) {
      case Kind::PointerDown:
        Input::pressButton(0);
        break;
      case Kind::PointerUp:
        Input::releaseButton(0);
        break;
      case Kind::PointerMove:
        break;
      case Kind::KeyDown:
        Input::pressKey(e.key);
        break;
      case Kind::KeyUp:
        Input::releaseKey(e.key);
        break;
    }
  }
}

}  // namespace engine
