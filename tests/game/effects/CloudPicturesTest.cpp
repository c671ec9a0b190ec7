#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderModule.h"
#include "game/effects/GameControl.h"
#include "game/effects/VolumeCloud.h"
#include "tests/game/support/DrawingGameFixture.h"

// The volumetric clouds drawn for real (offscreen) as a rider climbs through the
// heights the sword reaches, from below the cloud layer into it, in both cloud
// variants; each picture is checked for what broken clouds show a player:
// upright streaks, and a checkerboard of blocks the size of the cloud texture's
// 2 x 2, 4 x 4 or larger tiles.

namespace {

// Brightness of a picture's pixel, or of what the clouds add to it over the
// clear sky of `clear`.
class CloudLayer {
 public:
  CloudLayer(const engine::Image& picture, const engine::Image& clear)
      : width_(picture.width()), height_(picture.height()) {
    values_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x)
        values_[index(x, y)] = brightness(picture.pixel(x, y)) - brightness(clear.pixel(x, y));
    }
  }
  int width() const { return width_; }
  int height() const { return height_; }
  float at(int x, int y) const { return values_[index(x, y)]; }

 private:
  static float brightness(engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_, height_;
  std::vector<float> values_;
};

// Mean distance of a profile from its own running mean over 17 values: what is
// left of it at the scale of a few pixels.
float fineDetail(const std::vector<float>& profile) {
  const int radius = 8;
  double sum = 0;
  int count = 0;
  for (int i = radius; i + radius < static_cast<int>(profile.size()); ++i) {
    float around = 0;
    for (int k = -radius; k <= radius; ++k)
      around += profile[static_cast<std::size_t>(i + k)];
    sum += std::abs(profile[static_cast<std::size_t>(i)] - around / (2 * radius + 1));
    ++count;
  }
  return count ? static_cast<float>(sum / count) : 0.0f;
}

// Upright streaks survive averaging down the columns, soft clouds and their
// grain do not, or no more than along the rows: in windows 192 rows high and 96
// columns wide, the fine detail of the column means less that of the row
// means, the worst window's (in thousandths of the brightness).
float streakEnergy(const CloudLayer& layer) {
  const int high = 192, wide = 96;
  float worst = 0;
  for (int top = 0; top + high <= layer.height(); top += high / 4) {
    for (int left = 0; left + wide <= layer.width(); left += wide / 4) {
      std::vector<float> columns(wide, 0.0f), rows(high, 0.0f);
      for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
          float v = layer.at(left + x, top + y);
          columns[static_cast<std::size_t>(x)] += v / high;
          rows[static_cast<std::size_t>(y)] += v / wide;
        }
      }
      worst = std::max(worst, 1000.0f * (fineDetail(columns) - fineDetail(rows)));
    }
  }
  return worst;
}

// Blocks that do not fit their neighbours step across their edges, all along
// an edge in the same way: how much more the picture steps across the edges of
// a grid of blocks `period` pixels wide (from the lower left, as the cloud
// texture is laid) than across the lines near them, edge by edge, as the
// median over the edges that clouds cross; the edges between columns
// (`upright`) or between rows. A step is taken over five pixels, the spread of
// one cloud texel's edge on the screen, and averaged along the edge, so that
// the grain of the clouds evens out and only a whole edge's step counts.
float blockEdgeExcess(const CloudLayer& layer, float period, bool upright) {
  const int length = upright ? layer.width() : layer.height();
  const int other = upright ? layer.height() : layer.width();
  // The change across `line` (counted from the left or the bottom) over [from, to).
  auto across = [&](int line, int from, int to) {
    double sum = 0;
    for (int j = from; j < to; ++j) {
      sum += upright ? layer.at(line + 2, j) - layer.at(line - 3, j)
                     : layer.at(j, layer.height() - 1 - (line + 2)) -
                           layer.at(j, layer.height() - 1 - (line - 3));
    }
    return static_cast<float>(std::abs(sum) / std::max(1, to - from));
  };
  const int step = static_cast<int>(std::lround(period));
  const int reach = std::max(3, step / 2);
  std::vector<float> excess;
  for (int k = 1;; ++k) {
    const int line = static_cast<int>(std::lround(k * period));
    if (line + reach + 3 >= length)
      break;
    if (line - reach - 3 < 0)
      continue;
    const int piece = std::max(10, step / 2);
    for (int from = 0; from + piece <= other; from += piece) {
      float near = 0;
      int count = 0;
      for (int d = 3; d <= reach; ++d) {
        near += across(line - d, from, from + piece) + across(line + d, from, from + piece);
        count += 2;
      }
      near /= static_cast<float>(count);
      // Edges in clear sky, or in a cloud's even middle, tell nothing.
      if (near > 0.001f)
        excess.push_back(across(line, from, from + piece) / near);
    }
  }
  if (excess.size() < 16)
    return 1.0f;
  auto middle = excess.begin() + static_cast<long>(excess.size() / 2);
  std::nth_element(excess.begin(), middle, excess.end());
  return *middle;
}

// How the clouds change from one frame to the next on a lattice of blocks
// `block` pixels wide (from the lower left), the blocks sorted by their place in
// a `cycle` x `cycle` pattern of them. Clouds renewed a share of the blocks at a
// time jump where and when each block's turn comes; clouds renewed alike
// everywhere change as steadily as the camera moves.
class BlockChanges {
 public:
  BlockChanges(float block, int cycle) : block_(block), cycle_(cycle) {}
  // One frame's change: `change` holds how much each pixel's brightness changed
  // (rows from the top, `width` wide).
  void add(const std::vector<float>& change, int width) {
    const int height = static_cast<int>(change.size()) / width;
    std::vector<double> sums(static_cast<std::size_t>(cycle_ * cycle_), 0.0);
    std::vector<int> counts(sums.size(), 0);
    for (int y = 0; y < height; ++y) {
      const int row = static_cast<int>(static_cast<float>(height - 1 - y) / block_);
      for (int x = 0; x < width; ++x) {
        const int column = static_cast<int>(static_cast<float>(x) / block_);
        const auto place = static_cast<std::size_t>((row % cycle_) * cycle_ + column % cycle_);
        sums[place] += change[static_cast<std::size_t>(y) * width + x];
        ++counts[place];
      }
    }
    std::vector<float> frame;
    for (std::size_t i = 0; i < sums.size(); ++i)
      frame.push_back(static_cast<float>(sums[i] / std::max(1, counts[i])));
    frames_.push_back(frame);
  }
  // In a typical frame (the median over the frames), the largest jump of one
  // place: its share of the frame's change against its usual share (the median
  // over the frames). Renewal by turns makes one place jump in nearly every
  // frame; a cloud coming into view makes a jump now and then, and a change of
  // the whole picture (the camera entering the layer) none.
  float turnJump() const {
    const auto places = static_cast<std::size_t>(cycle_ * cycle_);
    std::vector<std::vector<float>> shares(places);
    for (const auto& frame : frames_) {
      float whole = 0;
      for (float change : frame)
        whole += change / static_cast<float>(places);
      // Clear sky does not change at all.
      if (whole < 0.0005f)
        continue;
      for (std::size_t place = 0; place < places; ++place)
        shares[place].push_back(frame[place] / whole);
    }
    if (shares[0].size() < 4)
      return 0.0f;
    std::vector<float> usual;
    for (auto& share : shares)
      usual.push_back(median(share));
    std::vector<float> frameJumps;
    for (std::size_t t = 0; t < shares[0].size(); ++t) {
      float jump = 0;
      for (std::size_t place = 0; place < places; ++place)
        jump = std::max(jump, shares[place][t] / std::max(usual[place], 1e-3f));
      frameJumps.push_back(jump);
    }
    return median(frameJumps);
  }
  static float median(std::vector<float> values) {
    auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
  }

 private:
  float block_;
  int cycle_;
  std::vector<std::vector<float>> frames_;
};

// Limits above what clean clouds reach here (streaks 0.5, block edges 1.2,
// jumps 1.7) and below what clouds with upright streaks and stale tiles reached
// (streaks up to 5, block edges up to 2.1, jumps of 2.5 to over 100).
constexpr float kMaxStreakEnergy = 0.7f;
constexpr float kMaxBlockEdgeExcess = 1.5f;
constexpr float kMaxTurnJump = 2.3f;

void ExpectNoStreaksOrBlocks(const CloudLayer& layer, float texelPixels) {
  EXPECT_LT(streakEnergy(layer), kMaxStreakEnergy) << "upright streaks";
  for (int block : {2, 4, 8, 16}) {
    for (bool upright : {true, false}) {
      EXPECT_LT(blockEdgeExcess(layer, texelPixels * static_cast<float>(block), upright),
                kMaxBlockEdgeExcess)
          << "a checkerboard of blocks of " << block << " x " << block << " texels, edges between "
          << (upright ? "columns" : "rows");
    }
  }
}

// Share of the pixels where the clouds change the picture clearly.
float cloudShare(const CloudLayer& layer) {
  int clouded = 0;
  for (int y = 0; y < layer.height(); ++y) {
    for (int x = 0; x < layer.width(); ++x) {
      if (std::abs(layer.at(x, y)) > 0.02f)
        ++clouded;
    }
  }
  return static_cast<float>(clouded) / static_cast<float>(layer.width() * layer.height());
}

// The checks themselves: a soft cloud over the sky passes; the same cloud with
// faint upright streaks, or with a faint checkerboard of blocks of 16 x 16
// texels over it, does not.
TEST(CloudPictureChecks, SoftCloudsPassStreaksAndBlocksDoNot) {
  const int width = 540, height = 960;
  const float texel = 5.0f;
  engine::Image sky(width, height), cloud(width, height), streaked(width, height),
      blocked(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float blue = 0.9f - 0.3f * static_cast<float>(y) / height;
      float dx = static_cast<float>(x - 270), dy = static_cast<float>(y - 400);
      float white = 0.5f * std::exp(-(dx * dx + dy * dy) / (2 * 150.0f * 150.0f));
      float stripe = (x / 5) % 2 ? 0.02f : -0.02f;
      float tile = ((x / 80) + (height - 1 - y) / 80) % 2 ? 0.03f : -0.03f;
      auto shade = [&](float add) {
        float v = blue + white + add;
        return engine::Color{v * 0.8f, v * 0.9f, v, 1};
      };
      sky.setPixel(x, y, shade(-white));
      cloud.setPixel(x, y, shade(0));
      streaked.setPixel(x, y, shade(y > 200 && y < 600 ? stripe * white * 2 : 0));
      blocked.setPixel(x, y, shade(tile * white * 2));
    }
  }
  ExpectNoStreaksOrBlocks(CloudLayer(cloud, sky), texel);
  EXPECT_GT(streakEnergy(CloudLayer(streaked, sky)), kMaxStreakEnergy);
  CloudLayer blocks(blocked, sky);
  EXPECT_GT(blockEdgeExcess(blocks, texel * 16, true), kMaxBlockEdgeExcess);
  EXPECT_GT(blockEdgeExcess(blocks, texel * 16, false), kMaxBlockEdgeExcess);
}

// One climb: the cloud variant (the double click's second one computes its
// noise in the shader) and the camera's pitch (down when positive).
struct Flight {
  bool computedNoise;
  float pitch;
};

void PrintTo(const Flight& flight, std::ostream* out) {
  *out << (flight.computedNoise ? "computed" : "baked") << " noise, pitch " << flight.pitch;
}

// Map 1 with nothing but its sky and its clouds drawn: the ground, the scenery
// and the frame-time label are hidden, so that the checks see the clouds alone.
class CloudPictures : public DrawingGameFixture, public ::testing::WithParamInterface<Flight> {
 protected:
  void SetUp() override {
    DrawingGameFixture::SetUp();
    if (IsSkipped())
      return;
    engine->loadScene("Scenes/Map/Demo_Scene_Field");
    engine->runFrames(2);
    for (const char* name : {"Terrain", "Scenery", "FrameTime"})
      engine::GameObject::find(name)->setActive(false);
    ASSERT_NE(VolumeCloud::Oneself, nullptr);
    control = engine::GameObject::find("CloudControl")->getComponent<GameControl>();
    ASSERT_NE(control, nullptr);
  }
  // Both variants' cameras, so that either sees the same.
  void PlaceCameras(engine::Vec3 position, float pitch) {
    for (engine::GameObject* camera : {control->Camera_Bake.get(), control->Camera_No3DTex.get()})
      camera->transform().setPositionAndRotation(position, engine::Quat::euler(pitch, 0, 0));
  }
  void DoubleClick() {
    for (int click = 0; click < 2; ++click) {
      engine::Input::pressButton(0);
      engine->frame(1.0 / 30);
      engine::Input::releaseButton(0);
      engine->frame(1.0 / 30);
    }
  }
  // One frame of a climb of 12 units a second, flying on at 25.
  void FlyOn() {
    at += engine::Vec3{0, 12, 25} * (1.0f / 30);
    PlaceCameras(at, pitch);
    engine->frame(1.0 / 30);
  }
  // A climb from below the cloud layer (its base is at 80 units) into it, with
  // pictures at 240, 283, 333 and 400 chi (72, 85, 100, 120 units; one chi is
  // 0.3 units), each checked.
  void Climb(const std::string& variant, float cameraPitch) {
    at = {0, 60, -400};
    pitch = cameraPitch;
    for (float height : {72.0f, 85.0f, 100.0f, 120.0f}) {
      while (at.y < height)
        FlyOn();
      const std::string name = variant + "_pitch" + std::to_string(static_cast<int>(pitch)) + "_" +
                               std::to_string(static_cast<int>(height / 0.3f + 0.5f)) + "chi";
      SCOPED_TRACE(name + " (the pictures are in " + data_.string() + ")");
      engine::Image picture = Frame();
      engine::PngFile::write(picture, data_ / (name + ".png"));
      // The same sky without the clouds.
      VolumeCloud::Oneself->isActive = false;
      engine->frame(1.0 / 30);
      engine::Image clear = Frame();
      VolumeCloud::Oneself->isActive = true;
      CloudLayer layer(picture, clear);
      EXPECT_GT(cloudShare(layer), 0.03f) << "clouds show";
      // A cloud texel on the screen.
      const float texel = static_cast<float>(layer.width()) /
                          static_cast<float>(std::max(1, VolumeCloud::Oneself->_width_game));
      ExpectNoStreaksOrBlocks(layer, texel);
      ExpectSteadyChanges(texel);
    }
  }
  // Over the next frames of the climb, blocks of 1 to 16 texels in 2 x 2 and
  // 4 x 4 patterns: no place in a pattern changes by jumps.
  void ExpectSteadyChanges(float texel) {
    std::vector<std::pair<std::string, BlockChanges>> lattices;
    for (int block : {1, 2, 4, 8, 16}) {
      for (int cycle : {2, 4}) {
        lattices.emplace_back(std::to_string(cycle) + " x " + std::to_string(cycle) +
                                  " blocks of " + std::to_string(block) + " texels",
                              BlockChanges(texel * static_cast<float>(block), cycle));
      }
    }
    FlyOn();
    engine::Image before = Frame();
    for (int i = 0; i < 16; ++i) {
      FlyOn();
      engine::Image after = Frame();
      // The clear sky stays as it is: what changes is the clouds.
      CloudLayer change(after, before);
      std::vector<float> amounts;
      for (int y = 0; y < change.height(); ++y) {
        for (int x = 0; x < change.width(); ++x)
          amounts.push_back(std::abs(change.at(x, y)));
      }
      for (auto& [what, changes] : lattices)
        changes.add(amounts, change.width());
      before = std::move(after);
    }
    for (const auto& [what, changes] : lattices)
      EXPECT_LT(changes.turnJump(), kMaxTurnJump) << "clouds renewed by turns in " << what;
  }

  engine::Vec3 at;
  float pitch = 0;
  GameControl* control = nullptr;
};

TEST_P(CloudPictures, ShowCloudsWithoutStreaksOrBlocksAsTheSwordClimbs) {
  if (GetParam().computedNoise) {
    DoubleClick();
    ASSERT_FALSE(control->usesBakeVariant());
  }
  Climb(GetParam().computedNoise ? "computed" : "baked", GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, CloudPictures,
                         ::testing::Values(Flight{false, 6}, Flight{false, -12}, Flight{true, 6},
                                           Flight{true, -12}),
                         [](const ::testing::TestParamInfo<Flight>& info) {
                           return std::string(info.param.computedNoise ? "Computed" : "Baked") +
                                  (info.param.pitch > 0 ? "NoseDown" : "NoseUp");
                         });

}  // namespace
