/*
 * Events are queued under a mutex from any thread, and beginFrame turns them into the state the
 * getters read. Held keys, held buttons and the pointer carry over from frame to frame; presses,
 * releases, taken marks and typed text last one frame. The getters and beginFrame touch that state
 * without the lock, so they belong on one thread. Codes are range-checked when applied and when
 * read, not when queued.
 */
#include "engine/core/Input.h"

#include <array>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr int kButtons = 3;
// Sizes the key arrays, so Count must stay last in the enum.
constexpr int kKeys = static_cast<int>(Key::Count);

struct Event {
  enum class Kind { KeyDown, KeyUp, Move, ButtonDown, ButtonUp, Text } kind;
  // A key's enum value or a button number, depending on the kind; unused by Move and Text.
  int code = 0;
  Vec2 position;
  std::string text;
};

struct State {
  std::mutex mutex;
  std::vector<Event> queued;
  std::array<bool, kKeys> held{}, down{}, up{}, taken{};
  std::array<bool, kButtons> buttonHeld{}, buttonDown{}, buttonUp{};
  Vec2 pointer;
  std::string typed;
};

State& state() {
  static State s;
  return s;
}

void queue(Event e) {
  std::lock_guard lock(state().mutex);
  state().queued.push_back(std::move(e));
}

bool validKey(Key k) {
  return static_cast<int>(k) >= 0 && static_cast<int>(k) < kKeys;
}
bool validButton(int b) {
  return b >= 0 && b < kButtons;
}

}  // namespace

bool Input::getKey(Key key) {
  return validKey(key) && state().held[static_cast<int>(key)];
}
bool Input::getKeyDown(Key key) {
  return validKey(key) && state().down[static_cast<int>(key)];
}
// An invalid key fails in getKeyDown, before it can index `taken`. After a take, getKeyDown still
// answers true for the rest of the frame.
bool Input::takeKeyDown(Key key) {
  if (!getKeyDown(key) || state().taken[static_cast<int>(key)])
    return false;
  state().taken[static_cast<int>(key)] = true;
  return true;
}
bool Input::getKeyUp(Key key) {
  return validKey(key) && state().up[static_cast<int>(key)];
}
// Refers to the live string, which beginFrame and reset clear; copy it to keep the text longer.
const std::string& Input::inputString() {
  return state().typed;
}
Vec2 Input::mousePosition() {
  return state().pointer;
}
bool Input::getMouseButton(int b) {
  return validButton(b) && state().buttonHeld[b];
}
bool Input::getMouseButtonDown(int b) {
  return validButton(b) && state().buttonDown[b];
}
bool Input::getMouseButtonUp(int b) {
  return validButton(b) && state().buttonUp[b];
}

void Input::pressKey(Key key) {
  queue({Event::Kind::KeyDown, static_cast<int>(key), {}, {}});
}
void Input::releaseKey(Key key) {
  queue({Event::Kind::KeyUp, static_cast<int>(key), {}, {}});
}
void Input::movePointer(Vec2 p) {
  queue({Event::Kind::Move, 0, p, {}});
}
void Input::pressButton(int b) {
  queue({Event::Kind::ButtonDown, b, {}, {}});
}
void Input::releaseButton(int b) {
  queue({Event::Kind::ButtonUp, b, {}, {}});
}
void Input::typeText(const std::string& utf8) {
  queue({Event::Kind::Text, 0, {}, utf8});
}

void Input::beginFrame() {
  State& s = state();
  std::vector<Event> events;
  {
    std::lock_guard lock(s.mutex);
    // The swap keeps the lock short; events queued while these are applied wait for the next
    // frame.
    events.swap(s.queued);
  }
  s.down.fill(false);
  s.up.fill(false);
  s.taken.fill(false);
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  s.typed.clear();
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Kind::KeyDown:
        // A repeated KeyDown for a held key changes nothing. A KeyDown and KeyUp in the same batch
        // leave down and up true and held false, so a quick tap still shows.
        if (e.code >= 0 && e.code < kKeys && !s.held[e.code]) {
          s.held[e.code] = true;
          s.down[e.code] = true;
        }
        break;
      case Event::Kind::KeyUp:
        if (e.code >= 0 && e.code < kKeys && s.held[e.code]) {
          s.held[e.code] = false;
          s.up[e.code] = true;
        }
        break;
      case Event::Kind::Move:
        s.pointer = e.position;
        break;
      case Event::Kind::ButtonDown:
        if (validButton(e.code) && !s.buttonHeld[e.code]) {
          s.buttonHeld[e.code] = true;
          s.buttonDown[e.code] = true;
        }
        break;
      case Event::Kind::ButtonUp:
        if (validButton(e.code) && s.buttonHeld[e.code]) {
          s.buttonHeld[e.code] = false;
          s.buttonUp[e.code] = true;
        }
        break;
      case Event::Kind::Text:
        s.typed += e.text;
        break;
    }
  }
}

// Held keys are let go without an up event, and a KeyUp arriving later for one of them is ignored.
void Input::reset() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.queued.clear();
  s.held.fill(false);
  s.down.fill(false);
  s.up.fill(false);
  s.taken.fill(false);
  s.buttonHeld.fill(false);
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  s.pointer = {};
  s.typed.clear();
}

}  // namespace engine
