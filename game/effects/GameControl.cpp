#include "game/effects/GameControl.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/render/AssetFields.h"
#include "engine/ui/EventSystem.h"
#include "game/effects/VolumeCloud.h"

namespace {

// A press that a UI control takes (the stick, a button, a list being dragged)
// belongs to that control: a quick double tap on the stick must not switch the
// clouds.
bool PressedOutsideControls() {
  namespace ui = engine::ui;
  if (!engine::Input::getMouseButtonDown(0))
    return false;
  if (!ui::EventSystem::current())
    return true;
  std::vector<ui::RaycastResult> hits = ui::EventSystem::raycastAll(engine::Input::mousePosition());
  engine::GameObject* hit = hits.empty() ? nullptr : hits.front().object.get();
  for (ui::PointerEvent kind :
       {ui::PointerEvent::Down, ui::PointerEvent::Click, ui::PointerEvent::Drag}) {
    if (ui::EventSystem::eventHandler(hit, kind))
      return false;
  }
  return true;
}

}  // namespace

void GameControl::serialize(engine::Fields& fields) {
  fields.field("Camera_Bake", Camera_Bake);
  fields.field("Camera_No3DTex", Camera_No3DTex);
  engine::AssetFields::material(fields, "CloudMat_Bake", CloudMat_Bake);
  engine::AssetFields::material(fields, "CloudMat_No3DTex", CloudMat_No3DTex);
  fields.field("ClickInterval", ClickInterval);
  if (fields.reading())
    ClickInterval = std::clamp(ClickInterval, 0.1f, 1.0f);
}

void GameControl::update() {
  bool pressed = PressedOutsideControls();
  if (!_isStart) {
    _isStart = pressed;
    return;
  }
  _time += engine::Time::deltaTime();
  if (_time > ClickInterval) {
    // Timed out; a press in this very frame does not start a new double click.
    _time = 0.0f;
    _isStart = false;
    return;
  }
  if (pressed) {
    SwitchCloud();
    _time = 0.0f;
    _isStart = false;
  }
}

void GameControl::SwitchCloud() {
  VolumeCloud* clouds = VolumeCloud::Oneself;
  if (!clouds)
    return;
  bool wasBake = _isBake;
  _isBake = !_isBake;
  clouds->Set.CloudMaterial = wasBake ? CloudMat_No3DTex : CloudMat_Bake;
  if (Camera_Bake)
    Camera_Bake->setActive(!wasBake);
  if (Camera_No3DTex)
    Camera_No3DTex->setActive(wasBake);
}
