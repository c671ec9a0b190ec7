#pragma once

#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/net/HttpRequest.h"

namespace engine {

struct CurlLibrary;

// The network backend: libcurl's multi interface, driven once per frame from
// beginFrame on the main thread, so transfers never block it. A request is sent at
// the poll after it is made; the first one loads libcurl. Offline (the null
// backend of headless runs) every request fails at the next frame, so no test
// reaches out to the internet by accident; a test that runs its own loopback
// server turns it online.
class HttpModule : public Module {
 public:
  explicit HttpModule(bool online = true);
  ~HttpModule() override;
  HttpModule(const HttpModule&) = delete;
  HttpModule& operator=(const HttpModule&) = delete;

  const char* name() const override { return "net"; }
  void beginFrame() override { poll(); }

  void start(const std::shared_ptr<HttpRequest>& request, double timeoutSeconds);
  // A made-up answer, delivered at the next poll like a real one.
  void answerLater(const std::shared_ptr<HttpRequest>& request, HttpResponse response);
  // Moves the transfers on and completes the finished ones.
  void poll();
  std::size_t inFlight() const;
  bool online() const { return online_; }
  // The engine's network module; null when the engine has none.
  static HttpModule* current() { return running_; }
  void setOnline(bool online) { online_ = online; }

 private:
  struct Transfer;
  struct Waiting {
    std::shared_ptr<HttpRequest> request;
    double timeoutSeconds;
  };
  struct Pending {
    std::shared_ptr<HttpRequest> request;
    HttpResponse response;
  };
  void startWaiting();
  void begin(const CurlLibrary& curl, const std::shared_ptr<HttpRequest>& request,
             double timeoutSeconds);
  void completeFinished(const CurlLibrary& curl);

  static HttpModule* running_;
  bool online_;
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<Pending> pending_;
  std::vector<Waiting> waiting_;
};

}  // namespace engine
