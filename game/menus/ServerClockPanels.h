#pragma once

// Opens the two panels that need the server clock, each behind its guard: the
// stone-grant panel and the idle-income panel. Lower folders reach these through
// GameUtil::ShowAddMoney and GameUtil::ShowOnHookPanel, which Register hands them to.
class ServerClockPanels {
 public:
  // `bLack`: the player just lacked stones for a purchase.
  static void ShowAddMoney(bool bLack);
  static void ShowOnHookPanel();

  static void Register();
};
