/*
 * Passes pointer events to whichever handler fields are set and, in pass-through mode, plays
 * presses, releases and clicks on to what lies beneath. CheckRay finds that target; a press
 * remembers it in mThroughObj, and a release or click that was handled forgets it. onPointerUp
 * falls back on the remembered object when the release found no taker under the pointer.
 */
#include "game/race/Empty4Raycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace ui = engine::ui;

// Only the handlers go: the pass-through mode and a remembered press stay as they were.
void Empty4Raycast::ClearHandle() {
  OnPointerClickHandle = nullptr;
  OnPointerClickHandle_Guide = nullptr;
  OnPointerDownHandle_GuideThrough = nullptr;
  OnPointerDownHandle = nullptr;
  OnPointerUpHandle = nullptr;
  OnPointerEnterHandle = nullptr;
  OnPointerExitHandle = nullptr;
}

void Empty4Raycast::SetActive(bool value) {
  gameObject().setActive(value);
}

void Empty4Raycast::draw(engine::Draw2D& /*draw*/, float /*alpha*/) {}

void Empty4Raycast::onPointerClick(ui::PointerEventData& event) {
  if (OnPointerClickHandle)
    OnPointerClickHandle();
  if (OnPointerClickHandle_Guide)
    OnPointerClickHandle_Guide();
  // Read after the handlers have run, so a handler that calls SetThrough decides about this very
  // click.
  if (m_bThrough)
    CheckRay(3, event);
}

void Empty4Raycast::onPointerDown(ui::PointerEventData& event) {
  if (OnPointerDownHandle)
    OnPointerDownHandle(event);
  if (m_bThrough) {
    // Forgotten first, because CheckRay returns early when nothing usable lies beneath, and an
    // older target would then hear this press's release.
    mThroughObj = nullptr;
    CheckRay(1, event);
  }
}

void Empty4Raycast::onPointerUp(ui::PointerEventData& event) {
  if (OnPointerUpHandle)
    OnPointerUpHandle(event);
  if (!m_bThrough)
    return;
  CheckRay(2, event);
  // Released away from it: the control that took the passed-through press still
  // hears its release.
  if (engine::GameObject* pressed = mThroughObj.get()) {
    if (OnPointerDownHandle_GuideThrough)
      OnPointerDownHandle_GuideThrough();
    ui::EventSystem::execute(*pressed, event, ui::PointerEvent::Up);
    mThroughObj = nullptr;
  }
}

void Empty4Raycast::onPointerEnter(ui::PointerEventData& event) {
  if (OnPointerEnterHandle)
    OnPointerEnterHandle(event);
}

void Empty4Raycast::onPointerExit(ui::PointerEventData& event) {
  if (OnPointerExitHandle)
    OnPointerExitHandle(event);
}

void Empty4Raycast::CheckRay(int pTag, ui::PointerEventData& event) {
  engine::GameObject* under = nullptr;
  for (const ui::RaycastResult& hit : ui::EventSystem::raycastAll(event.position)) {
    engine::GameObject* object = hit.object.get();
    // This area can be hit by its own ray and must not forward to itself. Only the first other
    // object counts: if it yields neither a control nor a touch area, nothing deeper is tried.
    if (object && object != &gameObject()) {
      under = object;
      break;
    }
  }
  if (!under)
    return;
  auto* area = under->getComponent<Empty4Raycast>();
  ui::Selectable* control = ui::EventSystem::findSelectable(*under);
  if (!area && !control)
    return;
  engine::GameObject& target = control ? control->gameObject() : area->gameObject();
  switch (pTag) {
    case 3:
      if (ui::EventSystem::execute(target, event, ui::PointerEvent::Click))
        mThroughObj = nullptr;
      break;
    case 2:
      if (OnPointerDownHandle_GuideThrough)
        OnPointerDownHandle_GuideThrough();
      if (ui::EventSystem::execute(target, event, ui::PointerEvent::Up))
        mThroughObj = nullptr;
      break;
    case 1:
      mThroughObj = target;
      ui::EventSystem::execute(target, event, ui::PointerEvent::Down);
      break;
    default:
      break;
  }
}
