#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

// An invisible touch area: it draws nothing, catches the pointer over its
// rectangle and hands the events to its handler fields. In pass-through mode it
// also forwards presses, releases and clicks to the control underneath.
class Empty4Raycast : public engine::ui::Graphic,
                      public engine::ui::PointerClickHandler,
                      public engine::ui::PointerDownHandler,
                      public engine::ui::PointerUpHandler,
                      public engine::ui::PointerEnterHandler,
                      public engine::ui::PointerExitHandler {
  ENGINE_COMPONENT(Empty4Raycast)
 public:
  using EventAction = std::function<void(engine::ui::PointerEventData&)>;

  std::function<void()> OnPointerClickHandle;
  std::function<void()> OnPointerClickHandle_Guide;
  std::function<void()> OnPointerDownHandle_GuideThrough;
  EventAction OnPointerDownHandle;
  EventAction OnPointerUpHandle;
  EventAction OnPointerEnterHandle;
  EventAction OnPointerExitHandle;

  virtual void ClearHandle();
  void SetThrough(bool pThrough) { m_bThrough = pThrough; }
  void SetActive(bool value);

  void draw(engine::Draw2D& draw, float alpha) override;

  void onPointerClick(engine::ui::PointerEventData& event) override;
  void onPointerDown(engine::ui::PointerEventData& event) override;
  void onPointerUp(engine::ui::PointerEventData& event) override;
  void onPointerEnter(engine::ui::PointerEventData& event) override;
  void onPointerExit(engine::ui::PointerEventData& event) override;

 private:
  // Tags: 1 pointer down, 2 pointer up, 3 click.
  void CheckRay(int pTag, engine::ui::PointerEventData& event);

  engine::Ref<engine::GameObject> mThroughObj;
  bool m_bThrough = false;
};
