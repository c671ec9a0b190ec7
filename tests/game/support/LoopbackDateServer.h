#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

// A web server on 127.0.0.1 that answers every GET with a fixed Date header, for
// the server clock to read.
class LoopbackDateServer {
 public:
  explicit LoopbackDateServer(std::string date) : date_(std::move(date)) {
    server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", date_);
      res.set_content("ok", "text/plain");
    });
    server_.set_keep_alive_max_count(1);  // else stopping waits out an idle connection
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 2000 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackDateServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackDateServer(const LoopbackDateServer&) = delete;
  LoopbackDateServer& operator=(const LoopbackDateServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::string date_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};
