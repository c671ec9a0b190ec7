/*
 * Turns heightfield parameters into a grid of heights for the physics world. The parameters are
 * the only saved state; the field is fetched from them on first use and kept until setParams or a
 * reading serialize clears heightfieldBuilt_. Anything that changes params_ must clear that flag,
 * or shape() goes on using the old ground.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/assets/Fields.h"

namespace engine {

namespace {

Json bowlsToJson(const std::vector<Heightfield::Params::Bowl>& bowls) {
  Json list = Json::array();
  for (const auto& bowl : bowls) {
    Json b = Json::object();
    b.set("x", Json(static_cast<double>(bowl.x)));
    b.set("z", Json(static_cast<double>(bowl.z)));
    b.set("radius", Json(static_cast<double>(bowl.radius)));
    b.set("depth", Json(static_cast<double>(bowl.depth)));
    list.push(b);
  }
  return list;
}

// Anything but an array gives no bowls, and a key missing from an entry leaves that member at its
// default.
std::vector<Heightfield::Params::Bowl> bowlsFromJson(const Json& list) {
  std::vector<Heightfield::Params::Bowl> bowls;
  if (!list.isArray())
    return bowls;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Json b = list.at(i);
    Heightfield::Params::Bowl bowl;
    if (b.has("x"))
      bowl.x = b["x"].asFloat();
    if (b.has("z"))
      bowl.z = b["z"].asFloat();
    if (b.has("radius"))
      bowl.radius = b["radius"].asFloat();
    if (b.has("depth"))
      bowl.depth = b["depth"].asFloat();
    bowls.push_back(bowl);
  }
  return bowls;
}

}  // namespace

void TerrainCollider::setParams(const Heightfield::Params& params) {
  params_ = params;
  // Cleared before shapeChanged, so a shape asked for from then on uses the new parameters.
  heightfieldBuilt_ = false;
  shapeChanged();
}

const Heightfield& TerrainCollider::heightfield() const {
  if (!heightfieldBuilt_) {
    heightfield_ = Heightfield::shared(params_);
    heightfieldBuilt_ = true;
  }
  return *heightfield_;
}

void TerrainCollider::serialize(Fields& fields) {
  Collider::serialize(fields);
  fields.field("sizeX", params_.sizeX);
  fields.field("sizeZ", params_.sizeZ);
  fields.field("resolution", params_.resolution);
  fields.field("baseHeight", params_.baseHeight);
  fields.field("amplitude", params_.amplitude);
  fields.field("featureSize", params_.featureSize);
  fields.field("octaves", params_.octaves);
  // The seed passes through a signed int and back without loss: 4294967295 is stored as -1 and
  // reads back as 4294967295.
  int seed = static_cast<int>(params_.seed);
  fields.field("seed", seed);
  params_.seed = static_cast<std::uint32_t>(seed);
  fields.field("origin", params_.origin);
  Json bowls = bowlsToJson(params_.bowls);
  fields.field("bowls", bowls);
  if (fields.reading()) {
    Heightfield::checkParams(params_);
    params_.bowls = bowlsFromJson(bowls);
    heightfieldBuilt_ = false;
  }
}

ColliderShape TerrainCollider::shape(Vec3 scale) const {
  const Heightfield& field = heightfield();
  int n = field.resolution();
  const Heightfield::Params& p = field.params();
  ColliderShape s;
  s.kind = ColliderShape::Kind::Heightfield;
  s.columns = n;
  // Row by row along z: sample (ix, iz) lands at iz * n + ix, so with n = 3 sample (1, 2) is at
  // index 7.
  s.heights.reserve(static_cast<std::size_t>(n) * n);
  for (int iz = 0; iz < n; ++iz) {
    for (int ix = 0; ix < n; ++ix)
      s.heights.push_back((p.origin.y + field.sample(ix, iz)) * scale.y);
  }
  s.minHeight = (p.origin.y + field.minHeight()) * scale.y;
  s.maxHeight = (p.origin.y + field.maxHeight()) * scale.y;
  // n samples span n - 1 gaps: a sizeX of 100 with 101 samples puts them 1 apart before scaling.
  s.spacingX = p.sizeX / static_cast<float>(n - 1) * scale.x;
  s.spacingZ = p.sizeZ / static_cast<float>(n - 1) * scale.z;
  // The grid is centred between its lowest and highest point; put it back on the field.
  s.offset = {p.origin.x * scale.x, (s.minHeight + s.maxHeight) * 0.5f, p.origin.z * scale.z};
  return s;
}

}  // namespace engine
