/*
 * Builds meshes for simple shapes, terrain and a blade, either from direct arguments or from a
 * JSON description that fromJson dispatches on. The generators append vertices with normals, then
 * index them without regard to winding, and orientTriangles settles the winding from the normals.
 * It also resets the colours to white, so coloured shapes must put theirs back afterwards. Round
 * shapes with enough segments carry a coarse copy made by the same generator.
 */
#include "engine/render/MeshFactory.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// Segments of the coarse version of a round shape (seen at a few pixels).
constexpr int kCoarseSegments = 6;

// Keeps positions, normals and uvs the same length and returns the new vertex's index. Colours are
// not touched; they are filled in later.
std::uint32_t addVertex(Mesh& mesh, Vec3 p, Vec3 n, Vec2 uv) {
  mesh.positions.push_back(p);
  mesh.normals.push_back(n);
  mesh.uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

void addQuad(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // The corners must follow one another around the quad, as it is split along the diagonal from a
  // to c.
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Makes every triangle wind clockwise seen from the side its normals face, so
// that the generators need not care about index order.
void orientTriangles(Mesh& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    auto& ia = mesh.indices[i];
    auto& ib = mesh.indices[i + 1];
    auto& ic = mesh.indices[i + 2];
    Vec3 face = Vec3::cross(mesh.positions[ib] - mesh.positions[ia],
                            mesh.positions[ic] - mesh.positions[ia]);
    // The summed vertex normals stand for the intended outside. If the face points against them,
    // swapping two corners turns the triangle round; one without area gives 0 and is left alone.
    Vec3 normal = mesh.normals[ia] + mesh.normals[ib] + mesh.normals[ic];
    if (Vec3::dot(face, normal) < 0.0f)
      std::swap(ib, ic);
  }
  mesh.colors.assign(mesh.positions.size(), Color::white());
  mesh.markChanged();
}

// A ring of `segments` + 1 vertices (the seam doubled for the uvs) at height y.
std::uint32_t addRing(Mesh& mesh, float radius, float y, int segments, float v, float normalY) {
  std::uint32_t first = static_cast<std::uint32_t>(mesh.positions.size());
  // The last vertex sits where the first does but has u = 1 instead of 0. Without it the last
  // segment would run the texture backwards across the whole ring.
  for (int s = 0; s <= segments; ++s) {
    float a = kTau * s / segments;
    Vec3 dir{std::cos(a), 0.0f, std::sin(a)};
    // normalY tilts the normal up or down: 0 makes it horizontal, as on a cylinder's side. It
    // comes from the direction and not the radius, so a ring of radius 0 still gets usable
    // normals.
    Vec3 n = Vec3{dir.x, normalY, dir.z}.normalized();
    addVertex(mesh, dir * radius + Vec3{0, y, 0}, n, {static_cast<float>(s) / segments, v});
  }
  return first;
}

// Both rings must hold segments + 1 consecutive vertices, so that k + 1 still lies in the ring for
// the last segment.
void joinRings(Mesh& mesh, std::uint32_t lower, std::uint32_t upper, int segments) {
  for (int s = 0; s < segments; ++s) {
    std::uint32_t k = static_cast<std::uint32_t>(s);
    addQuad(mesh, lower + k, upper + k, upper + k + 1, lower + k + 1);
  }
}

void addCap(Mesh& mesh, float radius, float y, int segments, bool up) {
  Vec3 n = up ? Vec3::up() : Vec3::down();
  // The cap has vertices of its own, even where they coincide with the side's ring, because they
  // need the flat normal n; sharing them would round off the edge.
  std::uint32_t centre = addVertex(mesh, {0, y, 0}, n, {0.5f, 0.5f});
  std::uint32_t first = static_cast<std::uint32_t>(mesh.positions.size());
  for (int s = 0; s <= segments; ++s) {
    float a = kTau * s / segments;
    // The uvs trace a circle around (0.5, 0.5), so the cap shows a round cut-out of the picture.
    addVertex(mesh, {std::cos(a) * radius, y, std::sin(a) * radius}, n,
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int s = 0; s < segments; ++s) {
    std::uint32_t k = static_cast<std::uint32_t>(s);
    mesh.indices.insert(mesh.indices.end(), {centre, first + k, first + k + 1});
  }
}

Vec3 vec3Of(const Json& j, Vec3 fallback) {
  // A single number means the same extent on all axes: 2 gives (2, 2, 2). A short array or another
  // type gives the fallback.
  if (j.isNumber())
    return Vec3{1, 1, 1} * j.asFloat();
  if (!j.isArray() || j.size() < 3)
    return fallback;
  return {j.at(0).asFloat(), j.at(1).asFloat(), j.at(2).asFloat()};
}

float floatOf(const Json& j, std::string_view key, float fallback) {
  // A value of the wrong type is treated like a missing one.
  return j[key].isNumber() ? j[key].asFloat() : fallback;
}

int intOf(const Json& j, std::string_view key, int fallback) {
  return j[key].isNumber() ? j[key].asInt() : fallback;
}

// Counts that size a mesh: a few hundred is more detail than anything on screen
// needs, and an unbounded one lets one template take gigabytes.
constexpr int kMaxSegments = 256;
// Divisions count along both sides of a plane, so 256 already makes 256 * 256 * 2 = 131,072
// triangles.
constexpr int kMaxDivisions = 256;

int countOf(const Json& j, std::string_view key, int fallback, int most) {
  int n = intOf(j, key, fallback);
  // Too large a count is refused rather than cut down. Small or negative ones pass here, and the
  // generators raise them to their own minimum.
  if (n > most) {
    throw std::invalid_argument("mesh \"" + std::string(key) + "\" " + std::to_string(n) +
                                " is above " + std::to_string(most));
  }
  return n;
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::box(Vec3 size) {
  auto mesh = std::make_shared<Mesh>();
  Vec3 h = size * 0.5f;
  const Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
  // Two faces per axis, each with four vertices of its own, which gives 24 in all and keeps the
  // edges sharp. For axis 0 and sign +1 the normal is right, u is up and v is forward.
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      Vec3 n = axes[axis] * sign;
      Vec3 u = axes[(axis + 1) % 3];
      Vec3 v = axes[(axis + 2) % 3];
      Vec3 centre = Vec3::scale(n, h);
      Vec3 du = Vec3::scale(u, h);
      Vec3 dv = Vec3::scale(v, h);
      std::uint32_t a = addVertex(*mesh, centre - du - dv, n, {0, 0});
      std::uint32_t b = addVertex(*mesh, centre + du - dv, n, {1, 0});
      std::uint32_t c = addVertex(*mesh, centre + du + dv, n, {1, 1});
      std::uint32_t d = addVertex(*mesh, centre - du + dv, n, {0, 1});
      // Both signs use the same corner order, so one of each pair of faces winds the wrong way
      // until orientTriangles runs.
      addQuad(*mesh, a, b, c, d);
    }
  }
  orientTriangles(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> MeshFactory::sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  // Fewer than three segments or two rings would enclose no volume.
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  for (int r = 0; r <= rings; ++r) {
    // Runs from the bottom pole (polar 0, y = -1) over the equator to the top pole. At the poles
    // the whole row falls on practically one point, but each vertex keeps its own u.
    float polar = std::numbers::pi_v<float> * r / rings;
    float y = -std::cos(polar);
    float ringRadius = std::sin(polar);
    for (int s = 0; s <= segments; ++s) {
      float a = kTau * s / segments;
      Vec3 n{std::cos(a) * ringRadius, y, std::sin(a) * ringRadius};
      addVertex(*mesh, n * radius, n,
                {static_cast<float>(s) / segments, static_cast<float>(r) / rings});
    }
  }
  // Vertices per ring, seam included, so ring r starts at index r * row.
  auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    joinRings(*mesh, r * row, (r + 1) * row, segments);
  orientTriangles(*mesh);
  // The coarse copy has exactly kCoarseSegments segments, so it fails this test and the recursion
  // ends after one step. With 16 rings it gets 16 / 3 = 5.
  if (segments > kCoarseSegments)
    mesh->coarse = sphere(radius, kCoarseSegments, std::max(3, rings / 3));
  return mesh;
}

std::shared_ptr<Mesh> MeshFactory::cylinder(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  std::uint32_t lower = addRing(*mesh, radius, -height * 0.5f, segments, 0.0f, 0.0f);
  std::uint32_t upper = addRing(*mesh, radius, height * 0.5f, segments, 1.0f, 0.0f);
  // The side is joined before the caps are added, though only the two ring starts matter: the caps
  // append after them.
  joinRings(*mesh, lower, upper, segments);
  addCap(*mesh, radius, height * 0.5f, segments, true);
  addCap(*mesh, radius, -height * 0.5f, segments, false);
  orientTriangles(*mesh);
  if (segments > kCoarseSegments)
    mesh->coarse = cylinder(radius, height, kCoarseSegments);
  return mesh;
}

std::shared_ptr<Mesh> MeshFactory::cone(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  // The y part that makes the normal stand square to the side. With radius 0.5 and height 1 the
  // side runs inwards 0.5 per unit up, and a normal of (1, 0.5) is perpendicular to that. A height
  // of 0 or less avoids the division.
  float slope = height > 0.0f ? radius / height : 0.0f;
  std::uint32_t base = addRing(*mesh, radius, -height * 0.5f, segments, 0.0f, slope);
  // The tip is a full ring of radius 0 and not one vertex, so that each segment has its own normal
  // there.
  std::uint32_t tip = addRing(*mesh, 0.0f, height * 0.5f, segments, 1.0f, slope);
  for (std::uint32_t s = 0; s <= static_cast<std::uint32_t>(segments); ++s)
    mesh->normals[tip + s] = mesh->normals[base + s];
  joinRings(*mesh, base, tip, segments);
  addCap(*mesh, radius, -height * 0.5f, segments, false);
  orientTriangles(*mesh);
  if (segments > kCoarseSegments)
    mesh->coarse = cone(radius, height, kCoarseSegments);
  return mesh;
}

std::shared_ptr<Mesh> MeshFactory::capsule(float radius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  // Rings per cap: 24 segments give 6, and the coarse copy's 6 segments are raised to 2.
  int capRings = std::max(2, segments / 4);
  // Distance from the middle to each cap's centre: height 2 and radius 0.5 give 0.5. When the
  // height is below the diameter it is 0, and the shape becomes a sphere taller than asked.
  float half = std::max(0.0f, height * 0.5f - radius);
  auto row = static_cast<std::uint32_t>(segments + 1);
  int rings = 0;
  // Lower cap from the bottom pole to the equator, then the upper cap.
  for (int hemi = 0; hemi < 2; ++hemi) {
    for (int r = 0; r <= capRings; ++r) {
      // The first cap covers angles 0 to a quarter turn, the second goes on to a half turn. Both
      // contain the equator, one at -half and one at +half, and joining those two rings makes the
      // straight side.
      float polar = std::numbers::pi_v<float> * 0.5f * (hemi + static_cast<float>(r) / capRings);
      float y = -std::cos(polar);
      float ringRadius = std::sin(polar);
      float centreY = hemi == 0 ? -half : half;
      for (int s = 0; s <= segments; ++s) {
        float a = kTau * s / segments;
        Vec3 n{std::cos(a) * ringRadius, y, std::sin(a) * ringRadius};
        // Runs over the full height: with height 2 and radius 0.5 the bottom gives (-0.5 - 0.5 +
        // 1) / 2 = 0 and the top gives 1. The lower limit prevents division by zero.
        float v = (n.y * radius + centreY + height * 0.5f) / std::max(height, 0.0001f);
        addVertex(*mesh, n * radius + Vec3{0, centreY, 0}, n,
                  {static_cast<float>(s) / segments, v});
      }
      ++rings;
    }
  }
  // One strip fewer than there are rings; 6 rings' steps per cap make 14 rings and 13 strips.
  for (int r = 0; r + 1 < rings; ++r)
    joinRings(*mesh, r * row, (r + 1) * row, segments);
  orientTriangles(*mesh);
  if (segments > kCoarseSegments)
    mesh->coarse = capsule(radius, height, kCoarseSegments);
  return mesh;
}

std::shared_ptr<Mesh> MeshFactory::plane(Vec2 size, int divisions) {
  auto mesh = std::make_shared<Mesh>();
  divisions = std::max(1, divisions);
  auto row = static_cast<std::uint32_t>(divisions + 1);
  for (int iz = 0; iz <= divisions; ++iz) {
    for (int ix = 0; ix <= divisions; ++ix) {
      float u = static_cast<float>(ix) / divisions;
      float v = static_cast<float>(iz) / divisions;
      // Centred on the origin in the xz plane, with size.y measured along z.
      addVertex(*mesh, {(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, Vec3::up(), {u, v});
    }
  }
  for (std::uint32_t iz = 0; iz < static_cast<std::uint32_t>(divisions); ++iz) {
    for (std::uint32_t ix = 0; ix < static_cast<std::uint32_t>(divisions); ++ix) {
      // Row by row along x, so a + 1 is the neighbour in x and a + row the one in z.
      std::uint32_t a = iz * row + ix;
      addQuad(*mesh, a, a + row, a + row + 1, a + 1);
    }
  }
  orientTriangles(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> MeshFactory::terrain(const Heightfield& field) {
  auto mesh = std::make_shared<Mesh>();
  int n = field.resolution();
  // Fewer than two samples per side form no cell, and n - 1 would be zero or negative in the
  // divisions below; the result is an empty mesh.
  if (n < 2)
    return mesh;
  const auto& p = field.params();
  float cellX = p.sizeX / (n - 1);
  float cellZ = p.sizeZ / (n - 1);
  float low = field.minHeight();
  // The minimum keeps a flat field from dividing by zero; its t is then 0 and it is all grass.
  float span = std::max(0.001f, field.maxHeight() - low);
  const Color grass{0.32f, 0.55f, 0.25f};
  const Color earth{0.55f, 0.47f, 0.33f};
  const Color rock{0.62f, 0.62f, 0.64f};
  for (int iz = 0; iz < n; ++iz) {
    for (int ix = 0; ix < n; ++ix) {
      // Neighbour indices are clamped so that border vertices do not sample outside the grid.
      float left = field.sample(std::max(0, ix - 1), iz);
      float right = field.sample(std::min(n - 1, ix + 1), iz);
      float back = field.sample(ix, std::max(0, iz - 1));
      float front = field.sample(ix, std::min(n - 1, iz + 1));
      // The normal leans away from the rise: heights 1 on the left and 3 on the right with cells 1
      // wide give x = (1 - 3) / 2 = -1.
      Vec3 normal = Vec3{(left - right) / (2 * cellX), 1.0f, (back - front) / (2 * cellZ)};
      Vec3 pos = field.samplePosition(ix, iz);
      addVertex(*mesh, pos, normal.normalized(),
                {static_cast<float>(ix) / (n - 1), static_cast<float>(iz) / (n - 1)});
      float t = (field.sample(ix, iz) - low) / span;
      // Two blends meeting at 0.6: t = 0.3 is halfway from grass to earth, t = 0.8 halfway from
      // earth to rock.
      mesh->colors.push_back(t < 0.6f ? Color::lerp(grass, earth, t / 0.6f)
                                      : Color::lerp(earth, rock, (t - 0.6f) / 0.4f));
    }
  }
  // Square chunks of cells, each a part of its own, so the camera skips what
  // lies outside its view.
  constexpr std::uint32_t kChunk = 16;
  auto row = static_cast<std::uint32_t>(n);
  // Steps over cells, of which there are row - 1. With 33 vertices per side the chunks start at 0
  // and 16; with 20 the second one holds the remaining 3 cells.
  for (std::uint32_t cz = 0; cz + 1 < row; cz += kChunk) {
    for (std::uint32_t cx = 0; cx + 1 < row; cx += kChunk) {
      Mesh::Part part;
      // A chunk's quads are appended without a break, so its first index and count describe it
      // completely.
      part.firstIndex = static_cast<std::uint32_t>(mesh->indices.size());
      Vec3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
      for (std::uint32_t iz = cz; iz < std::min(cz + kChunk, row - 1); ++iz) {
        for (std::uint32_t ix = cx; ix < std::min(cx + kChunk, row - 1); ++ix) {
          std::uint32_t a = iz * row + ix;
          addQuad(*mesh, a, a + row, a + row + 1, a + 1);
          for (std::uint32_t corner : {a, a + row + 1}) {
            Vec3 p = mesh->positions[corner];
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
          }
        }
      }
      part.indexCount = static_cast<std::uint32_t>(mesh->indices.size()) - part.firstIndex;
      part.bounds.center = (low + high) * 0.5f;
      part.bounds.radius = Vec3::distance(high, part.bounds.center);
      mesh->parts.push_back(part);
    }
  }
  // Saved because orientTriangles paints all vertices white. It only swaps indices within a
  // triangle, so the part ranges stay correct.
  std::vector<Color> colors = mesh->colors;
  orientTriangles(*mesh);
  mesh->colors = colors;
  return mesh;
}

std::shared_ptr<Mesh> MeshFactory::blade(float length, float width, float thickness) {
  auto mesh = std::make_shared<Mesh>();
  float hw = width * 0.5f;
  float ht = thickness * 0.5f;
  // The blade keeps its full section up to here and narrows to the tip over the rest: a length of
  // 1.6 gives 1.36. The 0.85 in the uvs below matches this share.
  float shoulder = length * 0.85f;
  // Diamond cross-section: edges at +-x, ridge at +-y; the tip closes it.
  const Vec3 section[4] = {{hw, 0, 0}, {0, ht, 0}, {-hw, 0, 0}, {0, -ht, 0}};
  // Each side has five vertices of its own, four for the straight quad and one at the tip, so the
  // ridges between sides stay sharp.
  for (int side = 0; side < 4; ++side) {
    Vec3 a = section[side];
    Vec3 b = section[(side + 1) % 4];
    Vec3 n = Vec3{a.x + b.x, a.y + b.y, 0.0f}.normalized();
    if (std::abs(n.y) > 0.0f)
      n = Vec3{n.x * ht, n.y * hw, 0}.normalized();
    Vec3 tip{0, 0, length};
    std::uint32_t i0 = addVertex(*mesh, a, n, {0, 0});
    std::uint32_t i1 = addVertex(*mesh, b, n, {1, 0});
    std::uint32_t i2 = addVertex(*mesh, b + Vec3{0, 0, shoulder}, n, {1, 0.85f});
    std::uint32_t i3 = addVertex(*mesh, a + Vec3{0, 0, shoulder}, n, {0, 0.85f});
    std::uint32_t i4 = addVertex(*mesh, tip, n, {0.5f, 1});
    addQuad(*mesh, i0, i1, i2, i3);
    mesh->indices.insert(mesh->indices.end(), {i3, i2, i4});
  }
  // Done before the boxes are appended; those come from box() with their winding already settled.
  orientTriangles(*mesh);
  // Guard and grip as boxes behind the blade.
  auto guard = box({width * 2.2f, thickness * 2.0f, thickness * 2.0f});
  auto grip = box({thickness * 1.5f, thickness * 1.5f, length * 0.22f});
  auto append = [&](const Mesh& part, Vec3 offset) {
    // Read before the part's vertices go in, to shift its indices to where they land.
    auto base = static_cast<std::uint32_t>(mesh->positions.size());
    for (std::size_t i = 0; i < part.positions.size(); ++i)
      addVertex(*mesh, part.positions[i] + offset, part.normals[i], part.uvs[i]);
    for (auto idx : part.indices)
      mesh->indices.push_back(base + idx);
  };
  // The guard is two thicknesses deep, so it spans z from -2 * thickness to 0. The grip is centred
  // half its length further back and starts where the guard ends.
  append(*guard, {0, 0, -thickness});
  append(*grip, {0, 0, -thickness * 2.0f - length * 0.11f});
  // Filled again, because the appended vertices came after orientTriangles sized the colours.
  mesh->colors.assign(mesh->positions.size(), Color::white());
  mesh->markChanged();
  return mesh;
}

Heightfield::Params MeshFactory::heightfieldParams(const Json& j) {
  Heightfield::Params p;
  // Each fallback is the default already in p, so keys that are absent leave it unchanged.
  p.sizeX = floatOf(j, "sizeX", p.sizeX);
  p.sizeZ = floatOf(j, "sizeZ", p.sizeZ);
  p.resolution = intOf(j, "resolution", p.resolution);
  p.baseHeight = floatOf(j, "baseHeight", p.baseHeight);
  p.amplitude = floatOf(j, "amplitude", p.amplitude);
  p.featureSize = floatOf(j, "featureSize", p.featureSize);
  p.octaves = intOf(j, "octaves", p.octaves);
  // Goes through int, so a negative seed wraps: -1 becomes 4,294,967,295.
  p.seed = static_cast<std::uint32_t>(intOf(j, "seed", static_cast<int>(p.seed)));
  p.origin = vec3Of(j["origin"], p.origin);
  Json bowls = j["bowls"];
  for (std::size_t i = 0; bowls.isArray() && i < bowls.size(); ++i) {
    Heightfield::Params::Bowl b;
    b.x = floatOf(bowls.at(i), "x", b.x);
    b.z = floatOf(bowls.at(i), "z", b.z);
    b.radius = floatOf(bowls.at(i), "radius", b.radius);
    b.depth = floatOf(bowls.at(i), "depth", b.depth);
    p.bowls.push_back(b);
  }
  // Runs last, when the bowls are in place too, so the check covers the complete set.
  Heightfield::checkParams(p);
  return p;
}

std::shared_ptr<Mesh> MeshFactory::fromJson(const Json& j) {
  std::string shape = j["shape"].isString() ? j["shape"].asString() : "box";
  // Read before the shape is looked at, so a count above the limit is refused even for a box,
  // which does not use it.
  int segments = countOf(j, "segments", 24, kMaxSegments);
  if (shape == "box")
    return box(vec3Of(j["size"], Vec3::one()));
  if (shape == "sphere")
    return sphere(floatOf(j, "radius", 0.5f), segments, countOf(j, "rings", 16, kMaxSegments));
  if (shape == "cylinder")
    return cylinder(floatOf(j, "radius", 0.5f), floatOf(j, "height", 2.0f), segments);
  if (shape == "cone")
    return cone(floatOf(j, "radius", 0.5f), floatOf(j, "height", 1.0f), segments);
  if (shape == "capsule")
    return capsule(floatOf(j, "radius", 0.5f), floatOf(j, "height", 2.0f), segments);
  if (shape == "plane") {
    Json size = j["size"];
    // Needs exactly two entries; anything else gives 10 by 10.
    Vec2 extent = size.isArray() && size.size() == 2
                      ? Vec2{size.at(0).asFloat(), size.at(1).asFloat()}
                      : Vec2{10, 10};
    return plane(extent, countOf(j, "divisions", 1, kMaxDivisions));
  }
  if (shape == "terrain")
    return terrain(*Heightfield::shared(heightfieldParams(j)));
  if (shape == "blade") {
    return blade(floatOf(j, "length", 1.6f), floatOf(j, "width", 0.16f),
                 floatOf(j, "thickness", 0.04f));
  }
  // Reached only by a shape name that matches none of the above; a missing or non-string one
  // became a box.
  throw std::invalid_argument("unknown mesh shape \"" + shape + "\"");
}

}  // namespace engine
