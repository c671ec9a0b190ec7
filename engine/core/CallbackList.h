#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Connection.h"
#include "engine/core/Owner.h"

namespace engine {

// The callbacks of one event, called in the order they were added. Each one added
// is bound to an owner or to none (see Callback); the returned connection ends
// exactly that one, so two identical lambdas stay distinct. Callbacks whose owner is
// gone, or that were ended, are skipped and dropped from the list.
template <class... Args>
class CallbackList {
 public:
  using Function = std::function<void(Args...)>;

  Connection add(Function function) { return add(Owner(), std::move(function)); }
  Connection add(const Owner& owner, Function function) {
    forgetEnded();
    Callback<Args...> callback(owner, std::move(function));
    Connection connection = callback.connection();
    entries_.push_back(std::move(callback));
    return connection;
  }
  void clear() { entries_.clear(); }
  // The callbacks that would still run.
  std::size_t size() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& callback) { return bool(callback); }));
  }

  // A callback may add or end callbacks (or destroy the control) while this runs:
  // the call goes to the callbacks present when it began, less those ended meanwhile.
  void invoke(Args... args) {
    forgetEnded();
    const std::vector<Callback<Args...>> snapshot = entries_;
    for (const auto& callback : snapshot)
      callback(args...);
  }

 private:
  void forgetEnded() {
    std::erase_if(entries_, [](const auto& callback) { return !callback; });
  }

  std::vector<Callback<Args...>> entries_;
};

}  // namespace engine
