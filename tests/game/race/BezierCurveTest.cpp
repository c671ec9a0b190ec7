/*
 * Checks that the fixed Bezier overloads and the list form give the same points, and pins the end
 * points and edge cases.
 */
#include <gtest/gtest.h>

#include "game/race/BezierCurve.h"

using engine::Vec3;
using Tarvel::BezierCurve;

TEST(BezierCurve, FixedFormsAgreeWithTheListForm) {
  Vec3 a{0, 0, 0}, b{0, 4, 0}, c{4, 4, 0}, d{4, 0, 0};
  // At 0.5 the weights are 1/4, 1/2 and 1/4: x is 4/4 = 1 and y is 4/2 + 4/4 = 3.
  EXPECT_EQ(BezierCurve::Bezier(a, b, c, 0.5f), (Vec3{1, 3, 0}));
  EXPECT_EQ(BezierCurve::Bezier(0.5f, {a, b, c}), (Vec3{1, 3, 0}));
  EXPECT_EQ(BezierCurve::Bezier(a, b, c, d, 0.5f), (Vec3{2, 3, 0}));
  EXPECT_EQ(BezierCurve::Bezier(0.5f, {a, b, c, d}), (Vec3{2, 3, 0}));
  EXPECT_EQ(BezierCurve::Bezier(0.25f, {a, d}), BezierCurve::Bezier(a, d, 0.25f));
}

TEST(BezierCurve, EndsOnePointAndExtrapolation) {
  Vec3 a{1, 2, 3}, b{5, 0, 1}, c{-2, 7, 4};
  EXPECT_EQ(BezierCurve::Bezier(0.0f, {a, b, c}), a);
  EXPECT_EQ(BezierCurve::Bezier(1.0f, {a, b, c}), c);
  EXPECT_EQ(BezierCurve::Bezier(0.7f, {a}), a);
  // The parameter is not clamped, so 2 runs past the end to twice the distance.
  EXPECT_EQ(BezierCurve::Bezier(Vec3{0, 0, 0}, Vec3{1, 0, 0}, 2.0f), (Vec3{2, 0, 0}));
  EXPECT_THROW(BezierCurve::Bezier(0.5f, std::vector<Vec3>{}), std::invalid_argument);
}
