/*
 * Checks the triangles that ImageMesh builds for filled, aspect-fitted and sliced images without
 * drawing anything. Two helpers reduce a vertex list to its total area and its bounding rectangle,
 * which are compared with figures worked out by hand. Area and bounds are needed together, since
 * different shapes can share one of them. Coordinates run upwards, so the top half of the square
 * starts at y = 50.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/ImageMesh.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 100 x 100 square with its lower-left corner at the origin.
const ImageMesh::Corners kSquare{Vec2{0, 0}, Vec2{0, 100}, Vec2{100, 100}, Vec2{100, 0}};
const Rect kWholeTexture{0, 0, 1, 1};

// Takes each three vertices as one triangle and adds half the absolute cross product of two edges,
// so winding does not matter but overlapping triangles count twice. Writing the test as i + 2 <
// size avoids an unsigned wrap on an empty list.
float area(const std::vector<Vertex2D>& v) {
  float sum = 0;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return sum;
}

// An empty list leaves the start values in place and yields a negative size, so callers must have
// vertices to pass.
Rect bounds(const std::vector<Vertex2D>& v) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vertex2D& p : v) {
    x0 = std::min(x0, p.position.x);
    y0 = std::min(y0, p.position.y);
    x1 = std::max(x1, p.position.x);
    y1 = std::max(y1, p.position.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TEST(ImageFill, FilledPartsCoverTheExpectedShare) {
  struct Case {
    const char* name;
    FillSettings fill;
    float area;
    Rect bounds;
  };
  // The fill settings read as method, amount, starting side and clockwise. Starting side 0 is the
  // left for horizontal and the top for radial fills; 1 is the right for horizontal and radial
  // fills and the top for vertical ones. An eighth of a turn from the top covers the triangle
  // (50,50), (50,100), (100,100): its bounds equal those of the quarter turn, and only the area,
  // 1250 against 2500, tells them apart.
  const Case cases[] = {
      {"horizontal 0", {FillMethod::Horizontal, 0.0f, 0, true}, 0, {}},
      {"horizontal 0.5 from left", {FillMethod::Horizontal, 0.5f, 0, true}, 5000, {0, 0, 50, 100}},
      {"horizontal 0.5 from right",
       {FillMethod::Horizontal, 0.5f, 1, true},
       5000,
       {50, 0, 50, 100}},
      {"horizontal 1", {FillMethod::Horizontal, 1.0f, 0, true}, 10000, {0, 0, 100, 100}},
      {"vertical 0.5 from top", {FillMethod::Vertical, 0.5f, 1, true}, 5000, {0, 50, 100, 50}},
      {"radial 0", {FillMethod::Radial360, 0.0f, 0, true}, 0, {}},
      {"radial 0.25 from top", {FillMethod::Radial360, 0.25f, 0, true}, 2500, {50, 50, 50, 50}},
      {"radial 0.5 from top", {FillMethod::Radial360, 0.5f, 0, true}, 5000, {50, 0, 50, 100}},
      {"radial 0.5 from top anticlockwise",
       {FillMethod::Radial360, 0.5f, 0, false},
       5000,
       {0, 0, 50, 100}},
      {"radial 0.25 from right", {FillMethod::Radial360, 0.25f, 1, true}, 2500, {50, 0, 50, 50}},
      {"radial 0.125 from top", {FillMethod::Radial360, 0.125f, 0, true}, 1250, {50, 50, 50, 50}},
      {"radial 1", {FillMethod::Radial360, 1.0f, 0, true}, 10000, {0, 0, 100, 100}},
  };
  for (const Case& c : cases) {
    auto v = ImageMesh::filled(kSquare, kWholeTexture, Color::white(), c.fill);
    EXPECT_EQ(v.size() % 3, 0u) << c.name;
    EXPECT_NEAR(area(v), c.area, 0.5f) << c.name;
    // A zero fill must give no vertices at all, and without them there are no bounds to compare.
    if (c.area == 0) {
      EXPECT_TRUE(v.empty()) << c.name;
      continue;
    }
    Rect b = bounds(v);
    EXPECT_NEAR(b.x, c.bounds.x, 0.01f) << c.name;
    EXPECT_NEAR(b.y, c.bounds.y, 0.01f) << c.name;
    EXPECT_NEAR(b.width, c.bounds.width, 0.01f) << c.name;
    EXPECT_NEAR(b.height, c.bounds.height, 0.01f) << c.name;
  }
}

TEST(ImageFill, TextureCoordinatesFollowTheFilledPartOfTheSprite) {
  // The sprite is the right half of its texture; half of it is filled from the left.
  auto v = ImageMesh::filled(kSquare, {0.5f, 0, 0.5f, 1}, Color::white(),
                             {FillMethod::Horizontal, 0.5f, 0, true});
  for (const Vertex2D& p : v) {
    // The filled part ends at x = 50, where u is 0.5 + 0.5 x 0.5 = 0.75, the middle of the sprite
    // and not of the texture.
    EXPECT_NEAR(p.uv.x, 0.5f + 0.5f * p.position.x / 100.0f, 1e-5f);
    EXPECT_NEAR(p.uv.y, p.position.y / 100.0f, 1e-5f);
  }
}

TEST(ImageFill, PreservedAspectIsCentredInTheRectangle) {
  // The ratio is width over height: 2 keeps the width of 100 and makes the height 50, leaving 25
  // below and above. Corners 0 and 2 are the lower-left and upper-right ones.
  auto wide = ImageMesh::fitAspect(kSquare, 2.0f);
  EXPECT_EQ(wide[0], (Vec2{0, 25}));
  EXPECT_EQ(wide[2], (Vec2{100, 75}));
  auto tall = ImageMesh::fitAspect(kSquare, 0.5f);
  EXPECT_EQ(tall[0], (Vec2{25, 0}));
  EXPECT_EQ(tall[2], (Vec2{75, 100}));
}

TEST(ImageFill, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall) {
  // A 96-pixel sprite with 24-pixel borders in a 200 x 100 rectangle.
  const ImageMesh::Corners wide{Vec2{0, 0}, Vec2{0, 100}, Vec2{200, 100}, Vec2{200, 0}};
  auto v = ImageMesh::sliced(wide, kWholeTexture, Color::white(), {200, 100}, {24, 24, 24, 24},
                             {96, 96});
  ASSERT_EQ(v.size(), 9u * 6u);
  EXPECT_EQ(bounds({v.begin(), v.begin() + 6}), (Rect{0, 0, 24, 24}));  // lower-left corner
  // The border takes 24 of the sprite's 96 pixels, hence 0.25 at its inner edge.
  EXPECT_NEAR(v[2].uv.x, 0.25f, 1e-6f);
  // Vertices 24 to 29 belong to the fifth of the nine pieces. It is 200 - 48 = 152 wide and 100 -
  // 48 = 52 high.
  EXPECT_EQ(bounds({v.begin() + 24, v.begin() + 30}), (Rect{24, 24, 152, 52}));  // the middle
  EXPECT_NEAR(area(v), 20000, 0.5f);

  const ImageMesh::Corners tiny{Vec2{0, 0}, Vec2{0, 30}, Vec2{30, 30}, Vec2{30, 0}};
  auto small =
      ImageMesh::sliced(tiny, kWholeTexture, Color::white(), {30, 30}, {24, 24, 24, 24}, {96, 96});
  // Two borders of 24 need 48 units but only 30 are there, so each shrinks to 24 x 30 / 48 = 15.
  // Nothing is left between them, and the five pieces with no area are omitted.
  EXPECT_EQ(small.size(), 4u * 6u);  // the corners only, 15 units each
  EXPECT_EQ(bounds({small.begin(), small.begin() + 6}), (Rect{0, 0, 15, 15}));
}
