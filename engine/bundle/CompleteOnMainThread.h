#pragma once

#include <functional>
#include <utility>

#include "engine/tasks/MainThread.h"

namespace engine {

// Held by a bundle worker for its whole run: it queues the request's completion on
// the main thread however the work ends. The worker holds its request only weakly
// in the completion, since the request owns the worker's future, and a future of
// std::async waits for its thread when destroyed.
struct CompleteOnMainThread {
  explicit CompleteOnMainThread(std::function<void()> work) : completion(std::move(work)) {}
  CompleteOnMainThread(const CompleteOnMainThread&) = delete;
  CompleteOnMainThread& operator=(const CompleteOnMainThread&) = delete;
  ~CompleteOnMainThread() { MainThread::post(std::move(completion)); }

  std::function<void()> completion;
};

}  // namespace engine
