/*
 * Checks a GET request and hands it to the running network module, or to a test's responder. The
 * caller receives a request object in every case; failures are reported through it rather than by
 * null.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Settings.h"
#include "engine/core/WebAddress.h"
#include "engine/net/HttpModule.h"

namespace engine {

namespace {

// What "http.timeoutSeconds" may say: from a blink to five minutes.
constexpr double kShortestTimeoutSeconds = 0.05;
constexpr double kLongestTimeoutSeconds = 300.0;

// Created on first use, so it exists whenever `setResponder` or `get` reaches it.
Http::Responder& responder() {
  static Http::Responder r;
  return r;
}

HttpResponse failure(std::string error) {
  HttpResponse r;
  r.error = std::move(error);
  return r;
}

}  // namespace

bool Http::isWebAddress(const std::string& url) {
  return WebAddress::isValid(url);
}

double Http::defaultTimeoutSeconds() {
  return Settings::getDoubleIn("http.timeoutSeconds", 10.0, kShortestTimeoutSeconds,
                               kLongestTimeoutSeconds);
}

void Http::setResponder(Responder r) {
  responder() = std::move(r);
}

std::shared_ptr<HttpRequest> Http::get(const std::string& url, double timeoutSeconds) {
  auto request = std::make_shared<HttpRequest>(url);
  // Address and module are checked before the responder, so tests need a valid address and a
  // module too.
  if (!isWebAddress(url)) {
    request->finish(failure("not an http or https address"));
    return request;
  }
  HttpModule* network = HttpModule::current();
  if (!network) {
    request->finish(failure("no network in this engine"));
    return request;
  }
  if (responder()) {
    // The responder runs now, but its answer waits for the module's next poll, as a network answer
    // would.
    network->answerLater(request, responder()(url));
  } else {
    network->start(request, timeoutSeconds > 0.0 ? timeoutSeconds : defaultTimeoutSeconds());
  }
  return request;
}

}  // namespace engine
