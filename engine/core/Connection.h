#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "engine/core/Owner.h"

namespace engine {

// What a callback and its connection share: the callback's owner, and whether the
// callback was ended early.
struct ConnectionState {
  explicit ConnectionState(Owner o) : owner(std::move(o)) {}
  // Main thread only, as the owner's liveness is.
  bool live() const { return !ended.load() && owner.alive(); }

  const Owner owner;
  // Set from any thread: a worker may end what it posted to the main thread.
  std::atomic<bool> ended{false};
};

// Names one callback after it was handed over (a listener, a scene-loaded handler,
// a main-thread post) and ends it early: once disconnected it never runs again.
//
// Dropping a connection leaves its callback in place. A callback bound to an owner
// ends with that owner, so most sites never keep the connection; ending on drop
// would silently undo every registration whose result is not stored. Move-only, so
// that one holder alone has the say over ending it.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<ConnectionState> state) : state_(std::move(state)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&&) noexcept = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Safe from any thread; a callback running at that moment finishes its run.
  void disconnect() {
    if (state_)
      state_->ended.store(true);
    state_.reset();
  }
  // Main thread only: whether the callback would still run (not ended, owner alive).
  bool connected() const { return state_ && state_->live(); }

 private:
  std::shared_ptr<ConnectionState> state_;
};

}  // namespace engine
