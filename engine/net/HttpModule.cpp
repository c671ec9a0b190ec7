#include "engine/net/HttpModule.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr curl_off_t kLargestBody = 16 * 1024 * 1024;
constexpr long kMostRedirects = 5;

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string trimmed(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back()))
    text.remove_suffix(1);
  return std::string(text);
}

std::string capitals(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

struct HttpModule::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<HttpRequest> request;
  HttpResponse response;
  char errorText[CURL_ERROR_SIZE] = {};

  static size_t onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    std::size_t bytes = size * count;
    if (t->response.body.size() + bytes > static_cast<std::size_t>(kLargestBody))
      return 0;
    t->response.body.append(data, bytes);
    return bytes;
  }

  static size_t onHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      // A new status line: a redirect or an interim answer came first; keep only the last.
      t->response.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
      t->response.headers[capitals(trimmed(line.substr(0, colon)))] =
          trimmed(line.substr(colon + 1));
    }
    return size * count;
  }
};

HttpModule* HttpModule::running_ = nullptr;

HttpModule::HttpModule(bool online) : online_(online) {
  running_ = this;
  initialiseCurlOnce();
  multi_ = curl_multi_init();
}

HttpModule::~HttpModule() {
  if (running_ == this)
    running_ = nullptr;
  for (auto& t : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpModule::start(const std::shared_ptr<HttpRequest>& request, double timeoutSeconds) {
  if (!online_) {
    HttpResponse offline;
    offline.error = "the network is off in this run";
    answerLater(request, std::move(offline));
    return;
  }
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->easy = curl_easy_init();
  const long timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.0));
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
  // Only the web, also after a redirect: never file://, ftp://, gopher:// and the like.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, kLargestBody);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "FlyingSword/1.0");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    curl_easy_cleanup(e);
    HttpResponse failed;
    failed.error = "the request could not be started";
    answerLater(request, std::move(failed));
    return;
  }
  transfers_.push_back(std::move(t));
}

void HttpModule::answerLater(const std::shared_ptr<HttpRequest>& request, HttpResponse response) {
  pending_.push_back({request, std::move(response)});
}

void HttpModule::poll() {
  // Callbacks may queue new requests; finish this frame's batch first.
  auto ready = std::move(pending_);
  pending_.clear();
  for (auto& p : ready)
    p.request->finish(std::move(p.response));
  if (transfers_.empty())
    return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  completeFinished();
}

void HttpModule::completeFinished() {
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE)
      continue;
    CURL* e = msg->easy_handle;
    CURLcode result = msg->data.result;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [e](const auto& t) { return t->easy == e; });
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), e);
    if (it == transfers_.end()) {
      curl_easy_cleanup(e);
      continue;
    }
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers_.erase(it);
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &t->response.status);
    if (result != CURLE_OK) {
      t->response.error = t->errorText[0] ? t->errorText : curl_easy_strerror(result);
      t->response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
      Log::debug("HTTP request failed: ", t->response.error);
    }
    curl_easy_cleanup(e);
    t->request->finish(std::move(t->response));
  }
}

std::size_t HttpModule::inFlight() const {
  return transfers_.size() + pending_.size();
}

}  // namespace engine
