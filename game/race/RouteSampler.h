#pragma once

#include <vector>

#include "engine/math/Vec3.h"

// Turns route lines into points 5 units apart, as the run set-up places the
// rivals' goals and the pick-ups on them.
class RouteSampler {
 public:
  static constexpr float kStep = 5.0f;

  // The first sample lies 5 units from point 0 (never point 0 itself); corners are
  // cut, and the last sample lies less than 5 units short of the last point.
  static std::vector<engine::Vec3> SampleLine(const std::vector<engine::Vec3>& points);

  // The three Task lanes, sampled in lockstep: only the main line decides how many
  // steps a segment gets; each lane cursor always steps a full 5 units toward its
  // own point, so the three lists have equal length.
  struct Lanes {
    std::vector<engine::Vec3> lane1;
    std::vector<engine::Vec3> main;
    std::vector<engine::Vec3> lane3;
  };
  static Lanes SampleLanes(const std::vector<engine::Vec3>& lane1,
                           const std::vector<engine::Vec3>& main,
                           const std::vector<engine::Vec3>& lane3);
};
