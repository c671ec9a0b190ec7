/*
 * Checks the resources that rendering draws on: generated noise, materials and textures loaded by
 * path, temporary render targets and gizmo lines. Asset tests write JSON into an overlay, load it
 * through the libraries and look at both the objects and the captured log. Target tests record
 * into a command buffer, execute it in a context and then compare the context, the global texture
 * names and the pool. Libraries, shader globals, gizmo state and debug lines are shared by the
 * whole process, so the tests that touch them clear or reset them at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/AssetFields.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/NoiseTextures.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture3D.h"
#include "engine/render/TextureLibrary.h"
#include "tests/engine/support/AssetOverlay.h"

namespace {

using namespace engine;

TEST(NoiseTextures, BlueNoiseUsesEveryValueEquallyAndKeepsNeighboursApart) {
  auto noise = NoiseTextures::blueNoise(64, 7);
  ASSERT_EQ(noise->width(), 64);
  std::map<int, int> counts;
  double neighbourGap = 0;
  const auto& p = noise->pixels();
  // Four bytes per pixel, of which the first is read. The modulo wraps x = 64 back to column 0, so
  // the pairs across the right and bottom edges count as neighbours too.
  auto value = [&](int x, int y) {
    return p[(static_cast<std::size_t>(y % 64) * 64 + x % 64) * 4];
  };
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      ++counts[value(x, y)];
      neighbourGap +=
          std::abs(value(x, y) - value(x + 1, y)) + std::abs(value(x, y) - value(x, y + 1));
    }
  }
  EXPECT_EQ(counts.size(), 256u);
  // 64 × 64 = 4096 pixels shared out over 256 values leaves exactly 16 of each.
  for (const auto& [v, n] : counts)
    EXPECT_EQ(n, 16) << "value " << v;
  // White noise would give neighbours 85 apart on average; blue noise pushes them further.
  EXPECT_GT(neighbourGap / (64 * 64 * 2), 95.0);
  EXPECT_EQ(NoiseTextures::blueNoise(64, 7)->pixels(), p) << "the seed fixes it";
  // Shaders read both tiling pictures past their edges, as endless repeats.
  EXPECT_TRUE(noise->tiling());
  EXPECT_TRUE(NoiseTextures::cloudCoverage(32, 2, 5)->tiling());
  EXPECT_FALSE(Image(4, 4).tiling());
}

TEST(NoiseTextures, TheCloudVolumeTilesAndSpansItsRange) {
  auto volume = NoiseTextures::cloudVolume(32, 2, 3);
  ASSERT_EQ(volume->depth(), 32);
  const auto& v = volume->voxels();
  ASSERT_EQ(v.size(), 32u * 32 * 32 * 4);
  // Voxels lie with x running fastest, then y, then z, at four bytes each; c picks the channel.
  auto at = [&](int x, int y, int z, int c) {
    return static_cast<int>(v[((static_cast<std::size_t>(z) * 32 + y) * 32 + x) * 4 + c]);
  };
  // Across the seam the noise changes no more than between inner neighbours.
  double seam = 0, inner = 0;
  for (int y = 0; y < 32; ++y) {
    for (int z = 0; z < 32; ++z) {
      seam += std::abs(at(31, y, z, 0) - at(0, y, z, 0));
      inner += std::abs(at(15, y, z, 0) - at(16, y, z, 0));
    }
  }
  // Each sum covers 32 × 32 = 1024 pairs, so the added term allows one level of difference per
  // pair. Without it the bound would be too tight wherever columns 15 and 16 happen to be almost
  // equal.
  EXPECT_LT(seam, inner * 2.0 + 32 * 32);
  int lowest = 255, highest = 0;
  // Starting at 1 in steps of 4 visits the second channel of every voxel.
  for (std::size_t i = 1; i < v.size(); i += 4) {
    lowest = std::min<int>(lowest, v[i]);
    highest = std::max<int>(highest, v[i]);
  }
  EXPECT_LT(lowest, 80);
  EXPECT_GT(highest, 170) << "the Worley channel spans most of the range";
}

TEST(RenderAssets, MaterialsNameGeneratedTexturesByPathAndWriteThemBack) {
  enginetest::AssetOverlay assets;
  assets.write("Textures/Test/Noise.json", R"({"generator": "blueNoise", "size": 16, "seed": 2})");
  assets.write("Textures/Test/Volume.json", R"({"generator": "cloudVolume", "size": 16})");
  assets.write("Textures/Test/Odd.json", R"({"generator": "marble"})");
  assets.write("Materials/Test/Cloud.json",
               R"({"shader": "Unlit", "textures": {"_Noise": "Textures/Test/Noise",
                   "_Volume": "Textures/Test/Volume", "_Odd": "Textures/Test/Odd"}})");
  // The libraries keep one object per path. Emptying them first makes the load read the overlay's
  // files, and emptying them again at the end keeps these test assets from later tests.
  TextureLibrary::clear();
  MaterialLibrary::clear();
  std::string log;
  Log::setCapture(&log);
  auto material = MaterialLibrary::load("Materials/Test/Cloud");
  // The log holds the address of a local string, so the capture has to end before that string goes
  // out of scope.
  Log::setCapture(nullptr);
  EXPECT_EQ(material, MaterialLibrary::load("Materials/Test/Cloud")) << "one per path";
  EXPECT_EQ(material->assetPath(), "Materials/Test/Cloud");
  ASSERT_NE(material->texture("_Noise"), nullptr);
  EXPECT_EQ(material->texture("_Noise")->image->width(), 16);
  EXPECT_NE(material->texture("_Volume")->volume, nullptr);
  // An unknown generator costs the material just that one texture: the load still succeeds and the
  // other two are there.
  EXPECT_EQ(material->texture("_Odd"), nullptr);
  EXPECT_NE(log.find("no known \"generator\""), std::string::npos) << log;
  // Writing back gives the paths the textures came from, not their generated contents, so a saved
  // material stays a set of references.
  Json written = material->toJson()["textures"];
  EXPECT_EQ(written["_Noise"].asString(), "Textures/Test/Noise");
  EXPECT_EQ(written["_Volume"].asString(), "Textures/Test/Volume");

  // Fields naming assets: a missing one reads as none, and is logged.
  std::shared_ptr<Material> field;
  std::shared_ptr<const Image> picture;
  std::vector<JsonFieldReader::PendingRef> refs;
  JsonFieldReader reader(
      Json::parse(R"({"Mat": "Materials/Test/Nowhere", "Tex": "Textures/Test/Noise"})"), refs);
  Log::setCapture(&log);
  AssetFields::material(reader, "Mat", field);
  AssetFields::texture(reader, "Tex", picture);
  Log::setCapture(nullptr);
  EXPECT_EQ(field, nullptr);
  EXPECT_NE(log.find("field \"Mat\""), std::string::npos);
  // Pointers are compared: the field shares the very image the material holds, because both asked
  // the library for the same path.
  EXPECT_EQ(picture, material->texture("_Noise")->image);
  TextureLibrary::clear();
  MaterialLibrary::clear();
}

TEST(RenderAssets, TemporaryTargetsAreGlobalTexturesWhileTheyLive) {
  NullGraphicsDevice device;
  RenderTargetPool pool(device);
  int id = ShaderGlobals::propertyToId("_TestGrab");
  {
    // The inner block ends the context's life before the last checks. Nothing releases the
    // temporary explicitly, so it is the context's end that unbinds the global name and hands the
    // target back to the pool.
    RenderContext context(device, pool);
    CommandBuffer buffer("test");
    buffer.getTemporaryRT(id, {64, 32});
    context.executeCommandBuffer(buffer);
    const RenderTexture* bound = ShaderGlobals::texture("_TestGrab");
    ASSERT_NE(bound, nullptr);
    // The global name and the context's own lookup lead to one target, so a shader reading the
    // name sees what passes drew into it.
    EXPECT_EQ(bound, context.temporary(id));
    EXPECT_EQ(bound->width(), 64);
  }
  EXPECT_EQ(ShaderGlobals::texture("_TestGrab"), nullptr) << "gone with the camera";
  EXPECT_EQ(pool.inUseCount(), 0u);
  ShaderGlobals::clear();
}

// The render module keeps one context for camera after camera.
TEST(RenderAssets, AContextServingTheNextCameraStartsItFresh) {
  NullGraphicsDevice device;
  RenderTargetPool pool(device);
  int grab = ShaderGlobals::propertyToId("_TestGrab");
  int other = ShaderGlobals::propertyToId("_TestOther");
  RenderContext context(device, pool);
  CommandBuffer first("first");
  first.getTemporaryRT(other, {16, 16});
  first.getTemporaryRT(grab, {64, 32});
  first.clearRenderTarget(RenderTargetId::named(grab), Color::white());
  context.executeCommandBuffer(first);
  EXPECT_EQ(context.journal(), (std::vector<std::string>{"first: get _TestOther",
                                                         "first: get _TestGrab", "first: clear"}));
  // Neither temporary was released by the buffer; ending the camera has to do it, or the next
  // camera would find stale names and the pool would keep growing.
  context.endCamera();
  EXPECT_EQ(context.temporary(grab), nullptr);
  EXPECT_EQ(ShaderGlobals::texture("_TestOther"), nullptr);
  EXPECT_EQ(pool.inUseCount(), 0u) << "the camera's temporaries went back to the pool";

  CommandBuffer second("second");
  second.getTemporaryRT(grab, {64, 32});
  second.releaseTemporaryRT(grab);
  context.executeCommandBuffer(second);
  // The journal holds the second camera's two entries and none of the three from the first, so it
  // starts anew with each camera.
  EXPECT_EQ(context.journal(),
            (std::vector<std::string>{"second: get _TestGrab", "second: release _TestGrab"}));
  // This time the buffer's own release empties the pool, without a call to endCamera.
  EXPECT_EQ(pool.inUseCount(), 0u);
  ShaderGlobals::clear();
}

TEST(RenderAssets, GizmoLinesGoThroughTheGizmoMatrix) {
  DebugDraw::clear();
  Gizmos::setMatrix(Mat4::translation({10, 0, 0}));
  Gizmos::setColor(Color{0, 1, 0, 1});
  Gizmos::drawWireCube({0, 0, 0}, {2, 2, 2});
  // Lines are stored as pairs of end points: 12 edges × 2 = 24 vertices.
  EXPECT_EQ(DebugDraw::lines().size(), 24u) << "twelve edges";
  for (const auto& v : DebugDraw::lines()) {
    // A cube of size 2 reaches 1 to either side of its centre, so moved by 10 its corners lie at x
    // = 9 or x = 11.
    EXPECT_FLOAT_EQ(std::abs(v.position.x - 10.0f), 1.0f);
    EXPECT_EQ(v.color.g, 1.0f);
  }
  // Matrix and colour are static and would carry over into whatever draws gizmos next.
  Gizmos::setMatrix(Mat4::identity());
  Gizmos::setColor(Color::white());
  DebugDraw::clear();
}

}  // namespace
