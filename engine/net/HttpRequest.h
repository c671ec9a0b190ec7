#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tasks/Routines.h"

namespace engine {

// What came back from an HTTP request.
struct HttpResponse {
  long status = 0;                             // 0 when no answer arrived
  std::map<std::string, std::string> headers;  // names in capitals: "DATE"
  std::string body;
  std::string error;  // empty on success
  bool timedOut = false;
};

// One request under way, shared between the caller and the network layer. The
// network layer fills it in on the main thread, at the start of a frame; until
// then done() is false. A routine waits with
//   co_await request->completion();
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  // Done, answered, and with a status below 400.
  bool succeeded() const { return done_ && response_.error.empty(); }
  // The transfer's error, or "HTTP <status>" for an error status; empty otherwise.
  const std::string& error() const { return response_.error; }
  bool timedOut() const { return response_.timedOut; }
  long status() const { return response_.status; }
  // Header names in capitals; a repeated header keeps its last value.
  const std::map<std::string, std::string>& headers() const { return response_.headers; }
  const std::string& body() const { return response_.body; }

  // A wait that ends once the request is done; it keeps the request alive meanwhile.
  // (Prefer it to a capturing lambda written inside co_await, which GCC 12 destroys twice.)
  WaitAwaiter completion();

  // The network layer's side: the request is over.
  void finish(HttpResponse response);

 private:
  std::string url_;
  HttpResponse response_;
  bool done_ = false;
};

}  // namespace engine
