#include "engine/platform/QuitOnSignal.h"

#include <csignal>

namespace engine {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;
struct sigaction previousInt {};
struct sigaction previousTerm {};

void noteSignal(int signal) {
  receivedSignal = signal;
}

}  // namespace

QuitOnSignal::QuitOnSignal() {
  receivedSignal = 0;
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  // Writes under way resume instead of failing; the handler is used once, so that a
  // second signal reaches a game that no longer answers.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
}

QuitOnSignal::~QuitOnSignal() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
}

int QuitOnSignal::received() {
  return receivedSignal;
}

}  // namespace engine
