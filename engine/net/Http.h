#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

// HTTP GET for the game, from the main thread. Requests run in the engine's network
// module and complete at the start of a later frame; nothing here blocks the main thread.
class Http {
 public:
  // Only http:// and https:// addresses are fetched (also after redirects); any
  // other address completes at once with an error. A time-out of 0 or less takes
  // the setting "http.timeoutSeconds" (10 s when unset).
  static std::shared_ptr<HttpRequest> get(const std::string& url, double timeoutSeconds = 0.0);

  // Tests: answer every request with this instead of the network (cleared by nullptr).
  using Responder = std::function<HttpResponse(const std::string& url)>;
  static void setResponder(Responder responder);

  static bool isWebAddress(const std::string& url);
  static double defaultTimeoutSeconds();
};

}  // namespace engine
