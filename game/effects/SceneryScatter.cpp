/*
 * Draws random spots in a rectangle from a seeded generator, drops those near the centre line or
 * on ground outside the height limits, and places a child copy of the template on the rest. Fewer
 * than count copies appear when 20 tries for each are not enough.
 */
#include "game/effects/SceneryScatter.h"

#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/physics/TerrainCollider.h"

void SceneryScatter::serialize(engine::Fields& fields) {
  fields.field("prefab", prefab);
  fields.field("count", count);
  fields.field("seed", seed);
  fields.field("areaMin", areaMin);
  fields.field("areaMax", areaMax);
  fields.field("minGround", minGround);
  fields.field("maxGround", maxGround);
  fields.field("scaleMin", scaleMin);
  fields.field("scaleMax", scaleMax);
  fields.field("clearBand", clearBand);
  fields.field("terrain", terrain);
}

void SceneryScatter::awake() {
  auto* ground = terrain ? terrain->getComponent<engine::TerrainCollider>() : nullptr;
  if (!ground)
    throw std::runtime_error("scenery \"" + gameObject().name() + "\" names no terrain");
  const engine::Heightfield& field = ground->heightfield();
  const engine::Vec3 base = terrain->transform().position();
  std::mt19937 rng(static_cast<std::uint32_t>(seed));
  std::uniform_real_distribution<float> x(areaMin.x, areaMax.x), z(areaMin.y, areaMax.y);
  std::uniform_real_distribution<float> scale(scaleMin, scaleMax), yaw(0.0f, 360.0f);
  // A bounded number of tries, so an area that is mostly water cannot loop for long.
  for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
    // All four numbers are drawn before any test, so a rejected try does not change what the next
    // one draws. Reordering the draws gives a different map for the same seed.
    float px = x(rng), pz = z(rng);
    float s = scale(rng), turn = yaw(rng);
    if (std::fabs(px) < clearBand)
      continue;
    // The height field is read relative to the terrain's position: with the terrain at x -500, a
    // spot at x 20 is read at 520. Adding base.y turns the result into a world height, as the
    // limits expect.
    float h = field.heightAt(px - base.x, pz - base.z) + base.y;
    if (h < minGround || h > maxGround)
      continue;
    engine::GameObject& copy = engine::Resources::instantiate(prefab, &transform());
    // The position is set in world space, while turn and scale are local and so combine with those
    // of this object.
    copy.transform().setPosition({px, h, pz});
    copy.transform().setLocalEulerAngles({0.0f, turn, 0.0f});
    copy.transform().setLocalScale({s, s, s});
    ++placed;
  }
}
