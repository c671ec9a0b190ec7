#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpModule.h"

namespace engine {

namespace {

Http::Responder& responder() {
  static Http::Responder r;
  return r;
}

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size())
    return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  }
  return true;
}

HttpResponse failure(std::string error) {
  HttpResponse r;
  r.error = std::move(error);
  return r;
}

}  // namespace

bool Http::isWebAddress(const std::string& url) {
  bool web = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
  // Spaces and control characters have no place in an address.
  bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
  });
  return web && clean && url.find("://") + 3 < url.size();
}

double Http::defaultTimeoutSeconds() {
  return Settings::getDouble("http.timeoutSeconds", 10.0);
}

void Http::setResponder(Responder r) {
  responder() = std::move(r);
}

std::shared_ptr<HttpRequest> Http::get(const std::string& url, double timeoutSeconds) {
  auto request = std::make_shared<HttpRequest>(url);
  if (!isWebAddress(url)) {
    request->finish(failure("not an http or https address"));
    return request;
  }
  HttpModule* network = Engine::exists() ? Engine::current().module<HttpModule>() : nullptr;
  if (!network) {
    request->finish(failure("no network in this engine"));
    return request;
  }
  if (responder()) {
    network->answerLater(request, responder()(url));
  } else {
    network->start(request, timeoutSeconds > 0.0 ? timeoutSeconds : defaultTimeoutSeconds());
  }
  return request;
}

}  // namespace engine
