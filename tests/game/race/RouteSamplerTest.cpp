#include <gtest/gtest.h>

#include "game/race/RouteSampler.h"

using engine::Vec3;

TEST(RouteSampler, TwelveUnitLineGivesTwoSamples) {
  auto s = RouteSampler::SampleLine({{0, 0, 0}, {0, 0, 12}});
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NEAR(s[0].z, 5, 1e-4);
  EXPECT_NEAR(s[1].z, 10, 1e-4);
}

TEST(RouteSampler, CornersAreCutFromWhereTheCursorStands) {
  // 7 units east, then 10 north: the cursor at x=5 heads straight for the second corner.
  auto s = RouteSampler::SampleLine({{0, 0, 0}, {7, 0, 0}, {7, 0, 10}});
  ASSERT_EQ(s.size(), 3u);  // 10.2 units remain from (5, 0, 0) to the last point
  EXPECT_NEAR(s[0].x, 5, 1e-4);
  EXPECT_NEAR(Vec3::distance(s[0], s[1]), 5, 1e-4);
  EXPECT_GT(s[1].x, 5);
  EXPECT_LT(s[1].x, 7);
}

TEST(RouteSampler, ShortOrEmptyLinesGiveNoSamples) {
  EXPECT_TRUE(RouteSampler::SampleLine({}).empty());
  EXPECT_TRUE(RouteSampler::SampleLine({{0, 0, 0}}).empty());
  EXPECT_TRUE(RouteSampler::SampleLine({{0, 0, 0}, {0, 0, 4.9f}}).empty());
}

TEST(RouteSampler, LanesStayInLockstepWhenALaneSegmentIsShorter) {
  // Main line 20 long; lane 1 only 7 long: its cursor overshoots and swings back.
  std::vector<Vec3> main{{0, 0, 0}, {0, 0, 20}};
  std::vector<Vec3> lane1{{-6, 0, 0}, {-6, 0, 7}};
  std::vector<Vec3> lane3{{6, 0, 0}, {6, 0, 20}};
  auto lanes = RouteSampler::SampleLanes(lane1, main, lane3);
  ASSERT_EQ(lanes.main.size(), 4u);
  ASSERT_EQ(lanes.lane1.size(), 4u);
  ASSERT_EQ(lanes.lane3.size(), 4u);
  std::vector<float> z1;
  for (Vec3 p : lanes.lane1)
    z1.push_back(p.z);
  EXPECT_NEAR(z1[0], 5, 1e-4);
  EXPECT_NEAR(z1[1], 10, 1e-4);  // passed 7
  EXPECT_NEAR(z1[2], 5, 1e-4);   // stepped back
  EXPECT_NEAR(z1[3], 10, 1e-4);
  EXPECT_NEAR(lanes.lane3[3].z, 20, 1e-4);
}

TEST(RouteSampler, LaneOnItsTargetStaysPut) {
  std::vector<Vec3> main{{0, 0, 0}, {0, 0, 10}};
  std::vector<Vec3> still{{-6, 0, 0}, {-6, 0, 0}};
  auto lanes = RouteSampler::SampleLanes(still, main, still);
  ASSERT_EQ(lanes.lane1.size(), 2u);
  EXPECT_EQ(lanes.lane1[1], (Vec3{-6, 0, 0}));
}
