/*
 * Walks a cursor along a line in fixed steps and collects where it lands. After a segment the
 * cursor heads for the next point from where it stands, not from the corner, so the spacing
 * carries over.
 */
#include "game/race/RouteSampler.h"

#include <stdexcept>

using engine::Vec3;

namespace {

Vec3 stepToward(Vec3 cursor, Vec3 target) {
  return cursor + (target - cursor).normalized() * RouteSampler::kStep;
}

}  // namespace

std::vector<Vec3> RouteSampler::SampleLine(const std::vector<Vec3>& points) {
  std::vector<Vec3> samples;
  if (points.empty())
    return samples;
  Vec3 cursor = points[0];
  for (std::size_t v = 1; v < points.size(); ++v) {
    // From x = 0 to a point at x = 12 this gives 5 and 10; the 2 units left are too short for a
    // step.
    while (Vec3::distance(cursor, points[v]) >= kStep) {
      cursor = stepToward(cursor, points[v]);
      samples.push_back(cursor);
    }
  }
  return samples;
}

RouteSampler::Lanes RouteSampler::SampleLanes(const std::vector<Vec3>& lane1,
                                              const std::vector<Vec3>& main,
                                              const std::vector<Vec3>& lane3) {
  Lanes lanes;
  if (main.empty())
    return lanes;
  // Makes lane1[v] and lane3[v] valid for each v below; extra lane points are ignored.
  if (lane1.size() < main.size() || lane3.size() < main.size()) {
    throw std::runtime_error("a Task lane line has fewer points than the main line");
  }
  Vec3 c1 = lane1[0], cm = main[0], c3 = lane3[0];
  for (std::size_t v = 1; v < main.size(); ++v) {
    while (Vec3::distance(cm, main[v]) >= kStep) {
      cm = stepToward(cm, main[v]);
      lanes.main.push_back(cm);
      c1 = stepToward(c1, lane1[v]);
      lanes.lane1.push_back(c1);
      c3 = stepToward(c3, lane3[v]);
      lanes.lane3.push_back(c3);
    }
  }
  return lanes;
}
