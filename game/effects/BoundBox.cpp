/*
 * Each update hands the object's box to the cloud material as two corner vectors, under the names
 * that VolumeCloud::LayerRays reads.
 */
#include "game/effects/BoundBox.h"

#include "engine/assets/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Material.h"

void BoundBox::serialize(engine::Fields& fields) {
  engine::AssetFields::material(fields, "CloudMat", CloudMat);
  fields.field("IsShowLine", IsShowLine);
  fields.field("LineColor", LineColor);
}

void BoundBox::update() {
  engine::Vec3 p = transform().position();
  engine::Vec3 s = transform().localScale();
  if (CloudMat) {
    // The scale is the full edge length, so half goes each way: centre y 100 with scale y 40 gives
    // 80 to 120.
    engine::Vec3 low = p - s * 0.5f;
    engine::Vec3 high = p + s * 0.5f;
    CloudMat->setVector("_BoundBoxMin", {low.x, low.y, low.z, 0});
    CloudMat->setVector("_BoundBoxMax", {high.x, high.y, high.z, 0});
  }
  if (IsShowLine && engine::Gizmos::enabled()) {
    // The gizmo colour outlives this call, so it is put back for whoever draws next.
    engine::Color before = engine::Gizmos::color();
    engine::Gizmos::setColor(LineColor);
    engine::Gizmos::drawWireCube(p, s);
    engine::Gizmos::setColor(before);
  }
}
