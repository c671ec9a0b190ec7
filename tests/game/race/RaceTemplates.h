#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec3.h"

#include "tests/game/support/AssetOverlay.h"

// Stand-in templates for the tests of the panels a run opens over the race panel:
// plain result, pause and revive panels with their buttons.
namespace racetest {

// One UI object: anchored at a point of its parent (fractions), offset and sized in
// canvas units, with further components and children as JSON text.
inline std::string Ui(const std::string& name, float ax, float ay, float x, float y, float w,
                      float h, const std::string& components = "", const std::string& children = "",
                      bool active = true) {
  std::string json = "{\"name\":\"" + name + "\",\"layer\":5";
  if (!active)
    json += ",\"active\":false";
  json += ",\"components\":[{\"type\":\"RectTransform\",\"anchorMin\":[" + std::to_string(ax) +
          "," + std::to_string(ay) + "],\"anchorMax\":[" + std::to_string(ax) + "," +
          std::to_string(ay) + "],\"anchoredPosition\":[" + std::to_string(x) + "," +
          std::to_string(y) + "],\"sizeDelta\":[" + std::to_string(w) + "," + std::to_string(h) +
          "]}";
  if (!components.empty())
    json += "," + components;
  json += "]";
  if (!children.empty())
    json += ",\"children\":[" + children + "]";
  return json + "}";
}

inline std::string Label(const std::string& name, float ax, float ay, float x, float y,
                         const std::string& text = "") {
  return Ui(name, ax, ay, x, y, 360, 80,
            R"({"type":"Text","fontSize":40,"alignment":"MiddleCenter","text":")" + text + "\"}");
}

inline std::string Btn(const std::string& name, float ax, float ay, float x, float y,
                       const std::string& children = "") {
  return Ui(name, ax, ay, x, y, 180, 140, R"({"type":"Image"},{"type":"Button"})", children);
}

inline std::string Root(const std::string& name, const std::string& panelComponent,
                        const std::string& children) {
  return "{\"name\":\"" + name +
         "\",\"layer\":5,\"components\":[{\"type\":\"RectTransform\",\"anchorMin\":[0,0],"
         "\"anchorMax\":[1,1],\"sizeDelta\":[0,0]}," +
         panelComponent + "],\"children\":[" + children + "]}";
}

// A panel class and its buttons, centred one above the other, over a backdrop that
// takes the pointer.
inline std::string ModalTemplate(const std::string& name, const std::string& panelType,
                                 const std::string& firstButton, const std::string& secondButton) {
  return Root(
      name, "{\"type\":\"" + panelType + "\"}",
      Ui("Backdrop", 0.5f, 0.5f, 0, 0, 1080, 1920, R"({"type":"Image","color":[0,0,0,0.5]})") +
          "," + Btn(firstButton, 0.5f, 0.5f, 0, 200) + "," +
          Btn(secondButton, 0.5f, 0.5f, 0, -200));
}

inline void WriteRacePanels(const AssetOverlay& overlay, const std::string& settlementType) {
  overlay.write("Prefabs/UI/PausePanel.json",
                ModalTemplate("PausePanel", "PausePanel", "BtnContinue", "BtnClose"));
  overlay.write(
      "Prefabs/UI/ResurrectionPanel.json",
      ModalTemplate("ResurrectionPanel", "ResurrectionPanel", "BtnResurrection", "BtnClose"));
  overlay.write("Prefabs/UI/SettlementPanel.json",
                ModalTemplate("SettlementPanel", settlementType, "BtnExtraRewards", "BtnClose"));
}

inline std::string Points(const std::vector<engine::Vec3>& points) {
  std::string json = "[";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::Vec3& p = points[i];
    json += (i ? "," : "") + std::string("[") + std::to_string(p.x) + "," + std::to_string(p.y) +
            "," + std::to_string(p.z) + "]";
  }
  return json + "]";
}

inline std::string Line(const std::string& name, const std::vector<engine::Vec3>& points) {
  return "{\"name\":\"" + name +
         "\",\"components\":[{\"type\":\"LineRenderer\",\"enabled\":false,"
         "\"positions\":" +
         Points(points) + "}]}";
}

// A bare map for the flight: a flat ground of layer "Ground" with its top at y = 0,
// arena walls at +-250 (without colliders, so only the clamp holds the sword in),
// the Exploration start line from (0, 100, -200) towards +z, one race route and
// the three Task lanes given.
struct TestMap {
  std::vector<engine::Vec3> race{{0, 60, -200}, {0, 60, 0}, {0, 60, 200}};
  std::vector<engine::Vec3> lane1{{-6, 50, 0}, {-6, 50, 25}, {-6, 50, 50}};
  std::vector<engine::Vec3> main{{0, 50, 0}, {0, 50, 25}, {0, 50, 50}};
  std::vector<engine::Vec3> lane3{{6, 50, 0}, {6, 50, 25}, {6, 50, 50}};

  std::string json() const {
    auto wall = [](const std::string& name, float x, float z) {
      return "{\"name\":\"" + name + "\",\"position\":[" + std::to_string(x) + ",150," +
             std::to_string(z) + "]}";
    };
    return std::string(R"({"objects":[)") +
           R"({"name":"GameServices","components":[{"type":"AudioManager"},{"type":"TimeManager"}]},)"
           R"({"name":"Ground","layer":8,"position":[0,-5,0],)"
           R"("components":[{"type":"BoxCollider","size":[2000,10,2000]}]},)" +
           wall("AirWall_X_0", -250, 0) + "," + wall("AirWall_X_1", 250, 0) + "," +
           wall("AirWall_Z_0", 0, -250) + "," + wall("AirWall_Z_1", 0, 250) + "," +
           R"({"name":"OnePieceRoot","children":[)" +
           Line("StartLine", {{0, 100, -200}, {0, 100, -190}}) + "]}," +
           R"({"name":"RaceLineRoot","children":[)" + Line("Route", race) + "]}," +
           R"({"name":"TaskLineRoot","children":[)" + Line("Lane_1", lane1) + "," +
           Line("Lane_2", main) + "," + Line("Lane_3", lane3) + "]}]}";
  }
};

}  // namespace racetest
