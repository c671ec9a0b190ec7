#include <gtest/gtest.h>

#include "engine/ui/SpritePainter.h"

using namespace engine;
using namespace engine::ui;

TEST(SpritePainter, ARoundedRectWithAWidthPaintsOnlyItsRim) {
  // 40 x 40 pixels, a rim 4 pixels wide (0.1 of the side) with corners of radius 8.
  Json rim = Json::parse(R"({ "size": [40, 40], "layers": [
    { "shape": "roundedRect", "radius": 0.2, "width": 0.1, "color": [1, 0, 0] } ] })");
  auto image = SpritePainter::paint(rim);
  EXPECT_FLOAT_EQ(image->pixel(20, 20).a, 0.0f);  // the middle stays clear
  EXPECT_FLOAT_EQ(image->pixel(20, 1).a, 1.0f);   // on the rim
  EXPECT_FLOAT_EQ(image->pixel(20, 6).a, 0.0f);   // just inside it
  EXPECT_FLOAT_EQ(image->pixel(0, 0).a, 0.0f);    // outside the rounded corner

  Json solid = Json::parse(R"({ "size": [40, 40], "layers": [
    { "shape": "roundedRect", "radius": 0.2, "color": [1, 0, 0] } ] })");
  EXPECT_FLOAT_EQ(SpritePainter::paint(solid)->pixel(20, 20).a, 1.0f);

  Json negative = Json::parse(R"({ "size": [8, 8], "layers": [
    { "shape": "roundedRect", "width": -1 } ] })");
  EXPECT_THROW(SpritePainter::paint(negative), JsonError);
}
