#pragma once

#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// The network backend: libcurl's multi interface, driven once per frame from
// beginFrame on the main thread, so transfers never block it.
class HttpModule : public Module {
 public:
  HttpModule();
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

 private:
  struct Transfer;
  struct Pending {
    std::shared_ptr<HttpRequest> request;
    HttpResponse response;
  };
  void completeFinished();

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<Pending> pending_;
};

}  // namespace engine
