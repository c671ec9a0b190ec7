#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec3.h"

// A bare map scene for the tests of the flight, written into a test asset overlay.
namespace racetest {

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
