/*
 * Builds meshes from JSON descriptions and checks their geometry instead of comparing stored
 * vertex lists. A shared helper walks the triangles for winding and normals, while the tests add
 * sizes, terrain layout and the limits on input numbers. Descriptions that ask for too much must
 * throw with a message that names the offending value, before a huge mesh is built.
 */
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace engine;

// Every triangle winds clockwise seen from the side its normals face (what the
// renderer's back-face culling expects), and the normals point away from the centre.
void expectOutwardAndClockwise(const Mesh& mesh, const std::string& name, bool closed) {
  // A failed assertion here returns from this helper alone; the calling test carries on with its
  // next check.
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << name;
  ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
  Vec3 centre = mesh.bounds().center;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    Vec3 a = mesh.positions[mesh.indices[i]];
    Vec3 b = mesh.positions[mesh.indices[i + 1]];
    Vec3 c = mesh.positions[mesh.indices[i + 2]];
    // With this order of corners, the cross product points to the side from which the triangle is
    // seen clockwise, so its dot product with the normal must be positive.
    Vec3 face = Vec3::cross(b - a, c - a);
    if (face.length() < 1e-6f)
      continue;  // collapsed at a pole or tip
    Vec3 n = mesh.normals[mesh.indices[i]];
    ASSERT_GT(Vec3::dot(face, n), 0.0f) << name << " triangle " << i / 3;
    // Outward has a meaning only for solids. An open sheet contains its own centre, so this check
    // would say nothing about it. The small negative bound absorbs rounding.
    if (closed) {
      ASSERT_GT(Vec3::dot(n, (a + b + c) / 3.0f - centre), -1e-4f) << name << " triangle " << i / 3;
    }
  }
}

TEST(MeshFactory, ShapesFromDescriptionsFaceOutwardsWithTheirSize) {
  struct Case {
    const char* json;
    float radius;  // of the bounding sphere
    bool closed;
  };
  // Radii follow from the half sizes: the box gives sqrt(1 + 4 + 4) = 3, the cylinder sqrt(1 + 1)
  // = 1.4142 and the plane sqrt(9 + 16) = 5. The capsule's height includes its caps, so 3 gives
  // 1.5.
  const Case cases[] = {
      {R"({"shape": "box", "size": [2, 4, 4]})", 3.0f, true},
      {R"({"shape": "sphere", "radius": 2})", 2.0f, true},
      {R"({"shape": "cylinder", "radius": 1, "height": 2})", 1.4142f, true},
      {R"({"shape": "cone", "radius": 1, "height": 2})", 1.4142f, true},
      {R"({"shape": "capsule", "radius": 0.5, "height": 3})", 1.5f, true},
      {R"({"shape": "plane", "size": [6, 8], "divisions": 4})", 5.0f, false},
      {R"({"shape": "blade", "length": 1.6, "width": 0.16, "thickness": 0.04})", 0.0f, false},
  };
  for (const auto& c : cases) {
    auto mesh = MeshFactory::fromJson(Json::parse(c.json));
    ASSERT_GT(mesh->triangleCount(), 0u) << c.json;
    expectOutwardAndClockwise(*mesh, c.json, c.closed);
    // A radius of 0 marks a shape whose size is not checked here.
    if (c.radius > 0.0f) {
      EXPECT_NEAR(mesh->bounds().radius, c.radius, 0.02f) << c.json;
    }
  }
  EXPECT_THROW(MeshFactory::fromJson(Json::parse(R"({"shape": "torus"})")), std::invalid_argument);
}

TEST(MeshFactory, TerrainFollowsItsHeightFieldInCullableParts) {
  Json description = Json::parse(R"({"shape": "terrain", "sizeX": 100, "sizeZ": 60,
      "resolution": 33, "amplitude": 8, "seed": 4, "origin": [10, 2, -5]})");
  // Built from the same description as the mesh, so both must agree on seed, origin and size for
  // the vertices to match.
  Heightfield field(MeshFactory::heightfieldParams(description));
  auto mesh = MeshFactory::fromJson(description);
  ASSERT_EQ(mesh->positions.size(), 33u * 33u);
  // Vertices are stored row by row along x: column 7 of row 5 is number 33 * 5 + 7 = 172.
  EXPECT_EQ(mesh->positions[33 * 5 + 7], field.samplePosition(7, 5));
  expectOutwardAndClockwise(*mesh, "terrain", false);
  ASSERT_EQ(mesh->parts.size(), 4u);  // 32 cells a side in chunks of 16
  std::uint32_t covered = 0;
  for (const auto& part : mesh->parts) {
    // Each part must start where the one before it ended, so together they cover the index list
    // without gaps or overlaps.
    EXPECT_EQ(part.firstIndex, covered);
    covered += part.indexCount;
  }
  EXPECT_EQ(covered, mesh->indices.size());
}

}  // namespace

TEST(MeshFactory, SizesBeyondTheBoundsAreAnErrorNamingTheNumber) {
  struct Case {
    const char* json;
    const char* says;
  };
  const Case cases[] = {
      {R"({"shape": "sphere", "segments": 100000})", "\"segments\" 100000 is above 256"},
      {R"({"shape": "sphere", "rings": 100000})", "\"rings\" 100000 is above 256"},
      {R"({"shape": "cylinder", "segments": 257})", "\"segments\" 257 is above 256"},
      {R"({"shape": "plane", "divisions": 1000000})", "\"divisions\" 1000000 is above 256"},
      {R"({"shape": "terrain", "resolution": 100000})", "resolution 100000 is above 513"},
      {R"({"shape": "terrain", "octaves": 1000000})", "octaves 1000000 is above 16"},
      // Found by fuzzing: the noise's cell numbers overflowed an int.
      {R"({"shape": "terrain", "sizeX": 6.7e23})", "terrain sizeX"},
      {R"({"shape": "terrain", "origin": [-3e9, 0, 0]})", "terrain origin x"},
  };
  for (const auto& c : cases) {
    try {
      MeshFactory::fromJson(Json::parse(c.json));
      // Reached when nothing was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const std::invalid_argument& e) {
      // Looks for a fragment, so the rest of the message may change as long as it still names the
      // number.
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
  // A count too large for an integer at all is refused by the reading itself.
  EXPECT_THROW(MeshFactory::fromJson(Json::parse(R"({"shape": "terrain", "octaves": 1e10})")),
               JsonError);
  // The limit itself is still accepted: 256 segments build a mesh, while the cases above show 257
  // being refused.
  EXPECT_GT(MeshFactory::fromJson(Json::parse(R"({"shape": "sphere", "segments": 256})"))
                ->triangleCount(),
            0u);
}
