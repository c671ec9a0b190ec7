#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Selectable;

// Turns the engine's pointer (button 0) into UI events, once a frame before the
// game's updates: enter and exit as the pointer moves over objects, and move to
// the objects it is over; down on press;
// up, then click when released over the object that took the press; begin-drag,
// drag and end-drag once the pointer has moved past a few pixels while held.
// The most recently enabled event system is the current one.
class EventSystem : public Component {
  ENGINE_COMPONENT(EventSystem)
 public:
  ~EventSystem() override;
  void serialize(Fields& fields) override;

  static EventSystem* current();

  // Reads the input and delivers this frame's events (the UI module calls it).
  void process();
  const PointerEventData& pointer() const { return pointer_; }
  // Pixels the pointer must move while held before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Every raycast target under a screen point, front-most first: canvases by
  // sorting order, then within a canvas the later-drawn first.
  static std::vector<RaycastResult> raycastAll(Vec2 screenPoint);
  // Sends an event to the handlers on this object only; true when one took it.
  static bool execute(GameObject& target, PointerEventData& event, PointerEvent kind);
  // Sends it to the first object up from `start` that handles it; that object, or null.
  static GameObject* executeHierarchy(GameObject& start, PointerEventData& event,
                                      PointerEvent kind);
  // The first object up from `start` that handles the event, or null.
  static GameObject* eventHandler(GameObject* start, PointerEvent kind);
  static bool canHandle(const GameObject& object, PointerEvent kind);
  // The selectable control on an object or on its nearest parent that has one.
  static Selectable* findSelectable(GameObject& object);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void press(GameObject* hit);
  void release(GameObject* hit);
  void drag();
  void moveEnterTo(GameObject* hit);

  PointerEventData pointer_;
  bool hasPosition_ = false;
  float dragThreshold_ = 10.0f;
};

}  // namespace engine::ui
