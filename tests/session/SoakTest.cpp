#include <gtest/gtest.h>

#include "tests/session/support/GameSession.h"
#include "tests/session/support/Scripts.h"
#include "tests/session/support/SoakScript.h"

namespace {

#ifdef FS_SANITIZED
// Sanitizers run the game several times slower and keep freed memory aside: a few
// runs of each ending show what they find, and the memory is not measured.
constexpr int kRuns = 9;
#else
constexpr int kRuns = 200;
#endif
// What the process may grow by between the first return and the last: the
// allocator's own bookkeeping, never a run's worth of objects.
constexpr long long kMemoryAllowanceKb = 8 * 1024;

TEST(Soak, RunsBackToBackLeaveNothingBehindInTheLobby) {
  GameSession session;
  session.writeSettings(R"({ "time.sites": ["https://127.0.0.1:9"] })");
  auto outcome = session.run(SessionScript({"first-start-sign-in"}) + SoakScript(kRuns),
                             {"--headless", "--seed", "7"}, 1800);
  ASSERT_EQ(outcome.exitCode, 0) << session.output();
  EXPECT_EQ(session.logErrors(), std::vector<std::string>{});
  auto counts = SoakCounts(session.log());
  ASSERT_EQ(counts.size(), static_cast<std::size_t>(kRuns));

  // The lobby's measure is its first return from each mode (the run's scene root stays
  // from the first run on, and the sounds the lobby has heard depend on the mode left).
  const auto& first = counts.at(1);
  for (const auto& [run, fields] : counts) {
    const auto& lobby = counts.at(1 + (run - 1) % 3);
    for (const char* field : {"objects", "components", "tweens", "routines", "sound-sources",
                              "render-targets", "render-targets-in-use"}) {
      EXPECT_EQ(fields.at(field), lobby.at(field)) << field << " after run " << run;
    }
  }
  std::cout << "resident memory: " << first.at("resident-kb") << " kB after run 1, "
            << counts.at(kRuns).at("resident-kb") << " kB after run " << kRuns << "\n";
#ifndef FS_SANITIZED
  EXPECT_LE(counts.at(kRuns).at("resident-kb") - first.at("resident-kb"), kMemoryAllowanceKb);
#endif
}

}  // namespace
