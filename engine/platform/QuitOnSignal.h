#pragma once

#include "engine/core/Module.h"

namespace engine {

// Ends the main loop when the process is asked to stop (SIGINT, SIGTERM). The
// handler only notes the signal, so the frame under way, and any save inside it,
// finishes before the loop ends and the game shuts down as if its window closed.
// A second signal stops the process at once.
class QuitOnSignal : public Module {
 public:
  QuitOnSignal();
  ~QuitOnSignal() override;
  QuitOnSignal(const QuitOnSignal&) = delete;
  QuitOnSignal& operator=(const QuitOnSignal&) = delete;

  const char* name() const override { return "quit-on-signal"; }
  bool wantsQuit() const override { return received() != 0; }
  // The signal that asked to stop; 0 while none came.
  static int received();
};

}  // namespace engine
