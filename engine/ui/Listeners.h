#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// Callbacks of one UI event, called in the order they were added. A handle from
// add() removes exactly that callback, so two identical lambdas stay distinct.
template <class... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  int add(Callback callback) {
    int handle = nextHandle_++;
    entries_.push_back({handle, std::move(callback)});
    return handle;
  }
  void remove(int handle) {
    std::erase_if(entries_, [handle](const Entry& e) { return e.handle == handle; });
  }
  void clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  // A callback may add or remove callbacks (or destroy the control) while this runs:
  // the call goes to the callbacks present when it began.
  void invoke(Args... args) const {
    std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot)
      e.callback(args...);
  }

 private:
  struct Entry {
    int handle;
    Callback callback;
  };
  std::vector<Entry> entries_;
  int nextHandle_ = 1;
};

}  // namespace engine::ui
