/*
 * Runs web requests through engine frames against a loopback server, a socket that never answers,
 * a closed port and a responder in place of the network. An accepted request completes only while
 * frames run, so each test has to drive the engine before it looks at the result. The fixture owns
 * the engine, the server and the server's thread, and takes them down in a fixed order.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/net/Http.h"
#include "engine/net/HttpModule.h"
#include "engine/runtime/Engine.h"
#include "engine/tasks/Routines.h"

using namespace engine;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

namespace {

// A listening socket on 127.0.0.1 that never accepts: connections complete in the
// kernel's backlog and then hear nothing.
class SilentServer {
 public:
  // The zeroed address leaves the port at 0, so the kernel picks a free one, and getsockname()
  // reads back which. Without listen() a connection would be refused instead of left waiting.
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 4);
    socklen_t length = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentServer() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A port that was free a moment ago and has nobody listening.
int closedPort() {
  SilentServer probe;
  // The port is read before probe is destroyed, and its destructor closes the socket, so the
  // caller gets a number nobody listens on.
  return probe.port();
}

class HttpTest : public ::testing::Test {
 protected:
  HttpTest() { engine.addModule(std::make_unique<HttpModule>()); }
  // Settings are shared by the whole program, so a timeout set by one test is cleared before the
  // next. The server has to stop before the join, or the thread would never leave its listening
  // call; and a std::thread destroyed while joinable ends the program.
  ~HttpTest() override {
    Settings::clear();
    if (serverThread.joinable()) {
      server.stop();
      serverThread.join();
    }
  }

  // Returns the base address without a closing slash. Call it at most once per test: assigning to
  // serverThread while it still runs would end the program.
  std::string serve() {
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", "Fri, 18 Dec 2026 08:00:00 GMT");
      res.set_header("x-Mixed-Case", "kept");
      res.set_content("hello", "text/plain");
    });
    server.Get("/missing",
               [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    server.Get("/to-root",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/"); });
    server.set_keep_alive_max_count(1);  // else stopping waits out an idle connection
    // Bound on the calling thread, so the port is known before the server thread starts.
    int port = server.bind_to_any_port("127.0.0.1");
    serverThread = std::thread([this] { server.listen_after_bind(); });
    // Gives the server about two seconds to start and then goes on regardless.
    for (int i = 0; i < 2000 && !server.is_running(); ++i)
      std::this_thread::sleep_for(1ms);
    return "http://127.0.0.1:" + std::to_string(port);
  }

  // Real frames with real time between them, bounded.
  void runUntilDone(const std::shared_ptr<HttpRequest>& r) {
    auto deadline = Steady::now() + 10s;
    while (!r->done() && Steady::now() < deadline) {
      engine.frame(0.005);
      std::this_thread::sleep_for(5ms);
    }
  }

  Engine engine;
  httplib::Server server;
  std::thread serverThread;
};

}  // namespace

namespace {

// The address is taken by value because the routine outlives the temporary string its caller
// passes. The pointer is kept as it is, so its target must live until the routine ends. It is
// filled only after the wait, which lets the caller take a non-null value as the sign of
// completion.
Routine fetchInRoutine(std::string url, std::shared_ptr<HttpRequest>* out) {
  auto r = Http::get(url, 5.0);
  co_await r->completion();
  *out = r;
}

}  // namespace

TEST_F(HttpTest, RoutineReadsTheDateHeaderFromALoopbackServer) {
  std::string base = serve();
  std::shared_ptr<HttpRequest> seen;
  Routines::start(fetchInRoutine(base + "/", &seen));
  auto deadline = Steady::now() + 10s;
  while (!seen && Steady::now() < deadline) {
    engine.frame(0.005);
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(seen);
  EXPECT_TRUE(seen->succeeded()) << seen->error();
  EXPECT_EQ(seen->status(), 200);
  // The server sent "Date" and "x-Mixed-Case"; both are found under upper-case keys.
  EXPECT_EQ(seen->headers().at("DATE"), "Fri, 18 Dec 2026 08:00:00 GMT");
  EXPECT_EQ(seen->headers().at("X-MIXED-CASE"), "kept");
  EXPECT_EQ(seen->body(), "hello");
}

TEST_F(HttpTest, ErrorStatusesAndRedirectsAreReported) {
  std::string base = serve();
  // All three requests start before any frame runs, so they are under way together and the order
  // of the waits below does not matter.
  auto missing = Http::get(base + "/missing", 5.0);
  auto followed = Http::get(base + "/to-root", 5.0);
  auto toFile = Http::get(base + "/to-file", 5.0);
  runUntilDone(missing);
  runUntilDone(followed);
  runUntilDone(toFile);
  // A 404 is an answer and still a failure: the status is kept and the error text is made from it.
  EXPECT_FALSE(missing->succeeded());
  EXPECT_EQ(missing->status(), 404);
  EXPECT_EQ(missing->error(), "HTTP 404");
  EXPECT_TRUE(followed->succeeded());
  EXPECT_EQ(followed->body(), "hello");
  // A redirect may not leave the web.
  ASSERT_TRUE(toFile->done());
  EXPECT_FALSE(toFile->succeeded());
  EXPECT_NE(toFile->error(), "");
}

TEST_F(HttpTest, ClosedPortIsAnError) {
  auto r = Http::get("http://127.0.0.1:" + std::to_string(closedPort()) + "/", 5.0);
  EXPECT_FALSE(r->done());  // completes in a later frame, never inside get()
  runUntilDone(r);
  ASSERT_TRUE(r->done());
  EXPECT_FALSE(r->succeeded());
  EXPECT_FALSE(r->timedOut());
  // No answer came, so the status stays 0; timedOut() tells a refused connection from a silent
  // one.
  EXPECT_EQ(r->status(), 0);
  EXPECT_NE(r->error(), "");
}

TEST_F(HttpTest, SilentServerGivesUpAtTheTimeOutSetting) {
  SilentServer silent;
  Settings::set("http.timeoutSeconds", 0.3);
  auto began = Steady::now();
  // No timeout is passed, so the 0.3 seconds of the setting apply.
  auto r = Http::get("http://127.0.0.1:" + std::to_string(silent.port()) + "/");
  runUntilDone(r);
  double waited = std::chrono::duration<double>(Steady::now() - began).count();
  ASSERT_TRUE(r->done());
  EXPECT_TRUE(r->timedOut()) << r->error();
  EXPECT_FALSE(r->succeeded());
  // The lower bound allows 50 ms of slack under 0.3 s; the upper one lies well below the ten
  // seconds of runUntilDone().
  EXPECT_GE(waited, 0.25);
  EXPECT_LT(waited, 5.0);
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  // Other schemes, a missing host, a missing scheme and a space in the path. These are refused
  // inside get() itself, so done() is already true without a frame and nothing is left in flight.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/",
                          "http://", "127.0.0.1/", "http://127.0.0.1/a b"}) {
    auto r = Http::get(url, 1.0);
    EXPECT_TRUE(r->done()) << url;
    EXPECT_FALSE(r->succeeded()) << url;
  }
  EXPECT_EQ(engine.module<HttpModule>()->inFlight(), 0u);
}

TEST_F(HttpTest, OfflineModuleFailsEveryRequestAtTheNextFrame) {
  // The server is really there, so only the offline switch can explain the failure.
  std::string base = serve();
  engine.module<HttpModule>()->setOnline(false);
  auto r = Http::get(base + "/", 1.0);
  EXPECT_FALSE(r->done());
  engine.runFrames(1);
  EXPECT_TRUE(r->done());
  EXPECT_FALSE(r->succeeded());
}

TEST_F(HttpTest, ResponderStandsInForTheNetwork) {
  Http::setResponder([](const std::string& url) {
    HttpResponse r;
    r.status = 200;
    r.headers["DATE"] = "Thu, 01 Jan 1970 00:00:00 GMT";
    r.body = url;
    return r;
  });
  // The name cannot resolve, as .invalid is a reserved domain, so a success must come from the
  // responder. Even then the result waits for the next frame.
  auto r = Http::get("https://example.invalid/");
  EXPECT_FALSE(r->done());
  engine.runFrames(1);
  // Taken away before the ASSERT, which may leave the test early and would let the responder reach
  // later tests.
  Http::setResponder(nullptr);
  ASSERT_TRUE(r->succeeded());
  EXPECT_EQ(r->headers().at("DATE"), "Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(r->body(), "https://example.invalid/");
}
