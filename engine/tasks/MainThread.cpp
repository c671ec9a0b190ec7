/*
 * Collects work from any thread in a locked queue and runs it on the thread that calls drain().
 * beginFrame() publishes the frame number, which postNextFrame() uses to date its work and drain()
 * uses to pick what is due. Work runs after the lock is released, so it may post more work without
 * a deadlock.
 */
#include "engine/tasks/MainThread.h"

#include <atomic>
#include <exception>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct Item {
  std::int64_t dueFrame = 0;  // 0: due at once
  Callback<> work;
};

struct Queue {
  std::mutex mutex;
  std::vector<Item> items;
  // Written by the main thread at each frame's beginning, read by any poster.
  std::atomic<std::int64_t> frame{0};
};

Queue& queue() {
  static Queue q;
  return q;
}

Connection push(std::int64_t dueFrame, const Owner& owner, std::function<void()> work) {
  Item item{dueFrame, Callback<>(owner, std::move(work))};
  // Taken before the item is moved into the queue, while its callback is still here.
  Connection connection = item.work.connection();
  std::lock_guard lock(queue().mutex);
  queue().items.push_back(std::move(item));
  return connection;
}

void run(std::vector<Item>& items) {
  for (auto& item : items) {
    try {
      item.work();
    } catch (const std::exception& e) {
      Log::error("main-thread work failed: ", e.what());
    }
  }
}

}  // namespace

Connection MainThread::post(std::function<void()> work) {
  return post(Owner(), std::move(work));
}

Connection MainThread::post(const Owner& owner, std::function<void()> work) {
  return push(0, owner, std::move(work));
}

Connection MainThread::postNextFrame(std::function<void()> work) {
  return postNextFrame(Owner(), std::move(work));
}

Connection MainThread::postNextFrame(const Owner& owner, std::function<void()> work) {
  // Posted in frame 7, the work is due in frame 8, and further drains in frame 7 leave it queued.
  return push(queue().frame.load() + 1, owner, std::move(work));
}

void MainThread::beginFrame(std::int64_t frame) {
  queue().frame.store(frame);
}

void MainThread::drain() {
  const std::int64_t now = queue().frame.load();
  std::vector<Item> due;
  {
    std::lock_guard lock(queue().mutex);
    std::vector<Item> later;
    // With now at 7, items dated 0 and 7 run and one dated 8 stays, each group in posting order.
    // Work posted by a running item waits for the next drain.
    for (auto& item : queue().items)
      (item.dueFrame <= now ? due : later).push_back(std::move(item));
    queue().items.swap(later);
  }
  run(due);
}

void MainThread::finish() {
  std::vector<Item> items;
  {
    std::lock_guard lock(queue().mutex);
    items.swap(queue().items);
  }
  std::vector<Item> due;
  for (auto& item : items) {
    // Work meant for a next frame is dropped, even if its frame has come; only work due at once
    // still runs.
    if (item.dueFrame == 0)
      due.push_back(std::move(item));
  }
  run(due);
  queue().frame.store(0);
}

std::size_t MainThread::pending() {
  std::lock_guard lock(queue().mutex);
  return queue().items.size();
}

}  // namespace engine
