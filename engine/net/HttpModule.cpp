/*
 * Runs HTTP requests through libcurl's multi interface without a thread of its own. `start` queues
 * a request, and `poll`, which has to be called repeatedly, hands queued ones to libcurl, advances
 * the transfers and finishes those that are done. Answers known without the network go through
 * `answerLater` and come out at a later poll, so both kinds reach the game by the same path.
 */
#include "engine/net/HttpModule.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"

namespace engine {

namespace {

// In bytes, for one response; applied both to the announced size and to what really arrives.
constexpr curl_off_t kLargestBody = 16 * 1024 * 1024;
constexpr long kMostRedirects = 5;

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

// Stays at one heap address for its whole life: libcurl keeps raw pointers to it and to
// `errorText`, which growth of the `transfers_` list does not move.
struct HttpModule::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<HttpRequest> request;
  HttpResponse response;
  char errorText[CURL_ERROR_SIZE] = {};

  static size_t onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    std::size_t bytes = size * count;
    // A body sent without a length passes libcurl's own size limit at first, so the sum is checked
    // here. Returning fewer bytes than were offered makes libcurl abort the transfer.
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
      // Names are stored in capitals because HTTP ignores their case: "content-type: text/html" is
      // kept as "CONTENT-TYPE" with the value "text/html". A repeated name keeps its last value.
      t->response.headers[capitals(trimmed(line.substr(0, colon)))] =
          trimmed(line.substr(colon + 1));
    }
    // Lines without a colon, such as the blank one that ends the headers, must also count as
    // consumed, or libcurl would stop.
    return size * count;
  }
};

HttpModule* HttpModule::running_ = nullptr;

HttpModule::HttpModule(bool online) : online_(online) {
  running_ = this;
}

HttpModule::~HttpModule() {
  // A newer module may have taken the place; it stays current when an older one is destroyed.
  if (running_ == this)
    running_ = nullptr;
  // Without a multi handle no transfer was ever begun. With one, the library did load, so the
  // pointer below is not null.
  if (!multi_)
    return;
  const CurlLibrary& curl = *CurlLibrary::get();
  for (auto& t : transfers_) {
    // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
    // Requests still open are dropped without being finished.
    curl.multiRemoveHandle(static_cast<CURLM*>(multi_), t->easy);
    curl.easyCleanup(t->easy);
  }
  transfers_.clear();
  curl.multiCleanup(static_cast<CURLM*>(multi_));
}

void HttpModule::start(const std::shared_ptr<HttpRequest>& request, double timeoutSeconds) {
  if (!online_) {
    HttpResponse offline;
    offline.error = "the network is off in this run";
    answerLater(request, std::move(offline));
    return;
  }
  // Sent at the next poll, which loads the network library the first time.
  waiting_.push_back({request, timeoutSeconds});
}

void HttpModule::startWaiting() {
  const CurlLibrary* curl = CurlLibrary::get();
  if (curl && !multi_)
    multi_ = curl->multiInit();
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const Waiting& w : waiting) {
    // Covers a library that did not load and a multi handle that could not be made. The failures
    // queued here are delivered by the next poll, since this one has already taken its batch.
    if (!curl || !multi_) {
      HttpResponse failed;
      failed.error = "no network library";
      answerLater(w.request, std::move(failed));
      continue;
    }
    begin(*curl, w.request, w.timeoutSeconds);
  }
}

void HttpModule::begin(const CurlLibrary& curl, const std::shared_ptr<HttpRequest>& request,
                       double timeoutSeconds) {
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->easy = curl.easyInit();
  // At least 1 ms, because libcurl reads 0 as no limit: 0.0004 s would round to 0. The same limit
  // applies to connecting and to the whole transfer.
  const long timeoutMs = std::max(1L, std::lround(timeoutSeconds * 1000.0));
  CURL* e = t->easy;
  auto set = curl.easySetopt;
  set(e, CURLOPT_URL, request->url().c_str());
  // Only the web, also after a redirect: never file://, ftp://, gopher:// and the like.
  set(e, CURLOPT_PROTOCOLS_STR, "http,https");
  set(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(e, CURLOPT_FOLLOWLOCATION, 1L);
  set(e, CURLOPT_MAXREDIRS, kMostRedirects);
  set(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  set(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  set(e, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
  set(e, CURLOPT_MAXFILESIZE_LARGE, kLargestBody);
  set(e, CURLOPT_USERAGENT, "FlyingSword/1.0");
  set(e, CURLOPT_ERRORBUFFER, t->errorText);
  set(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  set(e, CURLOPT_WRITEDATA, t.get());
  set(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
  set(e, CURLOPT_HEADERDATA, t.get());
  set(e, CURLOPT_PRIVATE, t.get());
  // The transfer was not added to the list, so its handle is freed here; the request itself lives
  // on in the queued answer.
  if (curl.multiAddHandle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    curl.easyCleanup(e);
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
  // Runs before the waiting requests are started, so one that a callback makes is begun in this
  // same poll.
  for (auto& p : ready)
    p.request->finish(std::move(p.response));
  if (!waiting_.empty())
    startWaiting();
  // Leaves idle polls without any work in libcurl, and ensures that the library was loaded before
  // it is used below.
  if (transfers_.empty())
    return;
  const CurlLibrary& curl = *CurlLibrary::get();
  int running = 0;
  // Does what can be done at once and returns; the rest is continued by later polls.
  curl.multiPerform(static_cast<CURLM*>(multi_), &running);
  completeFinished(curl);
}

void HttpModule::completeFinished(const CurlLibrary& curl) {
  int left = 0;
  while (CURLMsg* msg = curl.multiInfoRead(static_cast<CURLM*>(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE)
      continue;
    // Both values are copied first, since the message is no longer valid once the handle has been
    // removed.
    CURL* e = msg->easy_handle;
    CURLcode result = msg->data.result;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [e](const auto& t) { return t->easy == e; });
    curl.multiRemoveHandle(static_cast<CURLM*>(multi_), e);
    if (it == transfers_.end()) {
      curl.easyCleanup(e);
      continue;
    }
    // Taken out of the list before `finish` is called, so callbacks see `inFlight` without this
    // request.
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers_.erase(it);
    curl.easyGetinfo(e, CURLINFO_RESPONSE_CODE, &t->response.status);
    // Only transport failures count as errors. A 404 page is a completed transfer: its status is
    // 404 and `error` stays empty.
    if (result != CURLE_OK) {
      // The buffer holds the more detailed text but may be empty, in which case the general text
      // for the code is used.
      t->response.error = t->errorText[0] ? t->errorText : curl.easyStrerror(result);
      t->response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
      Log::debug("HTTP request failed: ", t->response.error);
    }
    curl.easyCleanup(e);
    t->request->finish(std::move(t->response));
  }
}

// Sums the three stages a request can be in: under way, answered but undelivered, and not yet
// sent.
std::size_t HttpModule::inFlight() const {
  return transfers_.size() + pending_.size() + waiting_.size();
}

}  // namespace engine
