#pragma once

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Runs back to back from the lobby, the three modes in turn: Exploration ended by a
// death every other time (the spirit power runs out high in the empty sky and the
// revive is declined), every other run ended from the pause panel after a short
// flight. Back in the lobby each time, once the lobby's new video front has taken
// over from the old one (its service answers in real time, which a headless frame
// does not wait for) and five seconds on (past the 120 frames after which the
// render-target pool frees what the run left unused), the live counts go to the log
// as "live counts at lobby-N: ...".
inline std::string SoakScript(int runs) {
  const char* modeToggles[] = {"Toggle_1", "Toggle_2", "Toggle_3"};  // 探索, 竞速, 任务
  std::ostringstream s;
  for (int run = 0; run < runs; ++run) {
    const int mode = run % 3;
    const bool death = mode == 0 && (run / 3) % 2 == 0;
    s << "# run " << run + 1 << "\n"
      << "WAIT_PANEL LobbyPanel\n"
      << "+5 TAP AdventurePanel/" << modeToggles[mode] << "\n"
      << "+5 TAP AdventurePanel/BtnEnter\n"  // 进入
      << "WAIT_PANEL BattlePanel\n";
    if (death) {
      s << "+30 down 260 310\n+1 move 260 500\n"  // up, and up, on the stick
        << "WAIT_PANEL ResurrectionPanel 150\n+1 up\n"
        << "+5 TAP ResurrectionPanel/BtnClose\n";  // 放弃
    } else {
      if (mode != 2)  // the rail needs no stick
        s << "+30 down 260 310\n+1 move 280 330\n+60 up\n";
      s << "+30 TAP BattlePanel/BtnPause\n"                        // 暂停
        << "WAIT_PANEL PausePanel\n+5 TAP PausePanel/BtnClose\n";  // 结束本局
    }
    s << "WAIT_PANEL SettlementPanel\n+5 TAP SettlementPanel/BtnClose\n"  // 领取灵石
      << "WAIT_SCENE Main\nWAIT_PANEL LobbyPanel\nWAIT_ONE ADExample\n"
      << "+150 COUNTS lobby-" << run + 1 << "\n";  // once what the return set off has ended
  }
  s << "QUIT\n";
  return s.str();
}

// The fields of each "live counts at lobby-N:" line, by N.
inline std::map<int, std::map<std::string, long long>> SoakCounts(const std::string& log) {
  std::map<int, std::map<std::string, long long>> out;
  const std::string marker = "live counts at lobby-";
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    auto at = line.find(marker);
    if (at == std::string::npos)
      continue;
    std::istringstream rest(line.substr(at + marker.size()));
    int run = 0;
    char colon = 0;
    rest >> run >> colon;
    for (std::string field; rest >> field;) {
      auto eq = field.find('=');
      if (eq != std::string::npos)
        out[run][field.substr(0, eq)] = std::stoll(field.substr(eq + 1));
    }
  }
  return out;
}
