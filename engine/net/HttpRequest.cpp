/*
 * Completes a request at most once, dropping later answers, and lets routines wait for that
 * moment.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

WaitAwaiter HttpRequest::completion() {
  auto self = shared_from_this();
  return waitUntil([self] { return self->done(); });
}

void HttpRequest::finish(HttpResponse response) {
  if (done_)
    return;
  response_ = std::move(response);
  // A transfer error keeps its own text, even beside a status of 400 or more.
  if (response_.error.empty() && response_.status >= 400) {
    response_.error = "HTTP " + std::to_string(response_.status);
  }
  done_ = true;
}

}  // namespace engine
