/*
 * Enabled components join a live list and leave it when disabled; current() answers with the one
 * at its front.
 */
#include "engine/render/RenderSettings.h"

#include "engine/assets/Fields.h"
#include "engine/render/LiveList.h"

namespace engine {

const RenderSettings& RenderSettings::current() {
  // Built on the first call and never enabled, so it stays out of the list and its reference
  // remains valid.
  static const RenderSettings defaults;
  const auto& list = LiveList<RenderSettings>::items();
  return list.empty() ? defaults : *list.front();
}

void RenderSettings::serialize(Fields& fields) {
  fields.field("ambient", ambient);
  fields.field("fog", fog);
  fields.field("fogColor", fogColor);
  fields.field("fogStart", fogStart);
  fields.field("fogEnd", fogEnd);
  fields.field("skyTop", skyTop);
  fields.field("skyHorizon", skyHorizon);
  fields.field("skyBottom", skyBottom);
}

void RenderSettings::onEnable() {
  LiveList<RenderSettings>::add(this);
}

void RenderSettings::onDisable() {
  LiveList<RenderSettings>::remove(this);
}

}  // namespace engine
