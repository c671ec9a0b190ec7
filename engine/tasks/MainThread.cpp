#include "engine/tasks/MainThread.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
};

Queue& queue() {
  static Queue q;
  return q;
}

}  // namespace

void MainThread::post(std::function<void()> work) {
  std::lock_guard lock(queue().mutex);
  queue().items.push_back(std::move(work));
}

void MainThread::drain() {
  std::vector<std::function<void()>> items;
  {
    std::lock_guard lock(queue().mutex);
    items.swap(queue().items);
  }
  for (auto& work : items) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::error("main-thread work failed: ", e.what());
    }
  }
}

std::size_t MainThread::pending() {
  std::lock_guard lock(queue().mutex);
  return queue().items.size();
}

}  // namespace engine
