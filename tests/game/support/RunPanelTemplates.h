/*
 * Builds JSON panel templates as plain strings and writes them through an asset overlay, so the
 * run-end panels open with bare controls while that overlay lives. Controls are nested by passing
 * one finished control string as the children of another, and siblings are joined with commas by
 * the caller.
 */
#pragma once

#include <string>

#include "tests/game/support/AssetOverlay.h"

// Small stand-ins for the templates of the panels at the end of a run: the controls
// their classes look up, nothing of the look.
inline std::string StandInControl(const std::string& name, const std::string& kind,
                                  const std::string& children = "") {
  // Only "Text" and "Button" add components; another kind, such as the empty one used for the
  // roots, leaves a bare RectTransform. Names go in unescaped, so a quote in one would break the
  // JSON.
  std::string components = R"({ "type": "RectTransform" })";
  if (kind == "Text")
    components += R"(, { "type": "Text" })";
  if (kind == "Button")
    components += R"(, { "type": "Image" }, { "type": "Button" })";
  std::string object = R"({ "name": ")" + name + R"(", "components": [ )" + components + " ]";
  // With no children the key is left out altogether.
  if (!children.empty())
    object += R"(, "children": [ )" + children + " ]";
  return object + " }";
}

inline void WriteRunPanelStandIns(const AssetOverlay& overlay) {
  // Here `fields` is the whole panel component, braces included, and must not be empty because a
  // comma precedes it.
  auto panel = [](const std::string& fields, const std::string& children) {
    return R"({ "components": [ { "type": "RectTransform" }, )" + fields + R"( ], "children": [ )" +
           children + " ] }";
  };
  // The three root fields carry the names of children written below, so renaming a root means
  // changing both places.
  overlay.write(
      "Prefabs/UI/SettlementPanel.json",
      panel(
          R"({ "type": "SettlementPanel", "ExplorationRoot": "ExplorationRoot",
                 "CompetitionRoot": "CompetitionRoot", "TaskRoot": "TaskRoot" })",
          StandInControl("ExplorationRoot", "", StandInControl("TxtExplorationDuration", "Text")) +
              ", " + StandInControl("CompetitionRoot", "", StandInControl("TxtRanking", "Text")) +
              ", " + StandInControl("TaskRoot", "", StandInControl("TxtTask", "Text")) + ", " +
              StandInControl("TxtUpgradeTips", "Text") + ", " + StandInControl("TxtMoney", "Text") +
              ", " + StandInControl("BtnExtraRewards", "Button") + ", " +
              StandInControl("BtnClose", "Button")));
  overlay.write("Prefabs/UI/PausePanel.json", panel(R"({ "type": "PausePanel" })",
                                                    StandInControl("BtnContinue", "Button") + ", " +
                                                        StandInControl("BtnClose", "Button")));
  overlay.write(
      "Prefabs/UI/ResurrectionPanel.json",
      panel(R"({ "type": "ResurrectionPanel" })", StandInControl("BtnResurrection", "Button") +
                                                      ", " + StandInControl("BtnClose", "Button")));
}
