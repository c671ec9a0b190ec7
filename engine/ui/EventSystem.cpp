/*
 * Turns one pointer's position and button into calls on the handler components of UI objects. On
 * each run process() updates pointer_, raycasts for the front-most object, then lets press,
 * release, moveEnterTo and drag decide which events are due; they deliver them through execute.
 * pointer_ carries the press, drag and hover state from one run to the next, so the order of those
 * steps decides what handlers see. Handlers run arbitrary code, so objects held in pointer_ are
 * looked up again through their Ref after a callback.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

namespace {

// Enabled event systems, the most recently enabled last: it is the current one,
// and the one before takes over when it goes.
std::vector<EventSystem*>& enabledSystems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Calls every active handler of the type on the object, not just the first.
template <class Handler, class Call>
bool sendTo(GameObject& target, Call&& call) {
  // The pointers are copied first because a handler that adds a component could otherwise
  // invalidate the iteration over the object's own list.
  std::vector<Component*> components;
  for (const auto& c : target.components())
    components.push_back(c.get());
  bool handled = false;
  for (Component* c : components) {
    auto* handler = dynamic_cast<Handler*>(c);
    if (!handler || !c->isActiveAndEnabled())
      continue;
    // Set before the call, so a handler that throws still counts as having taken the event.
    handled = true;
    // A failing handler ends only its own callback, as hooks do.
    try {
      call(*handler);
    } catch (const std::exception& e) {
      Log::error("UI event handler on \"", target.name(), "\" failed: ", e.what());
    }
  }
  return handled;
}

// Applies the same test as sendTo without calling anything, so canHandle and execute agree on who
// handles an event.
template <class Handler>
bool has(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled())
      return true;
  }
  return false;
}

// What the groups above an object add up to. It is passed by value down the tree, so one branch's
// groups never affect a sibling.
struct HitState {
  float alpha = 1.0f;
  bool blocks = true;
};

// Appends hits parent first, then children in order, which is back to front; raycastAll reverses
// the list.
void collectHits(GameObject& object, Vec2 point, HitState state, Canvas* canvas,
                 std::vector<RaycastResult>& out) {
  if (!object.activeInHierarchy())
    return;
  UiParts parts(object);
  for (std::size_t i = 0; i < parts.groupCount; ++i) {
    CanvasGroup& group = *parts.groups[i];
    if (!group.enabled())
      continue;
    // A group that ignores its parents replaces the inherited state instead of combining with it.
    // With 0.5 inherited and a group alpha of 0.5, the result is normally 0.25, but 0.5 for such a
    // group.
    if (group.ignoreParentGroups())
      state = {group.alpha(), group.blocksRaycasts()};
    else
      state = {state.alpha * group.alpha(), state.blocks && group.blocksRaycasts()};
  }
  // A group faded out to nothing does not catch the pointer either.
  if (state.blocks && state.alpha > 0.0f) {
    // Only this object's graphics are skipped when the state does not block. The walk still goes
    // on to the children, since a group further down may ignore its parents and catch the pointer
    // again.
    parts.forEachGraphic([&](Graphic& graphic) {
      if (graphic.isActiveAndEnabled() && graphic.raycastTarget() && graphic.hitBy(point))
        out.push_back({Ref<GameObject>(object), Ref<Graphic>(&graphic), canvas, point});
    });
  }
  // Tested after the object's own graphics, so a mask cuts off its children but not the graphics
  // beside it.
  if (RectMask* mask = parts.mask; mask && mask->isActiveAndEnabled() && !mask->allows(point))
    return;
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children)
    collectHits(child->gameObject(), point, state, canvas, out);
}

}  // namespace

EventSystem::~EventSystem() {
  // Keeps current() from returning a destroyed system.
  std::erase(enabledSystems(), this);
}

void EventSystem::serialize(Fields& fields) {
  fields.field("dragThreshold", dragThreshold_);
}

EventSystem* EventSystem::current() {
  auto& systems = enabledSystems();
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::onEnable() {
  // Removing first keeps the list free of duplicates and moves a system that is enabled again to
  // the end, where current() looks.
  std::erase(enabledSystems(), this);
  enabledSystems().push_back(this);
}

void EventSystem::onDisable() {
  std::erase(enabledSystems(), this);
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screenPoint) {
  std::vector<RaycastResult> all;
  for (Canvas* canvas : Canvas::frontToBack()) {
    std::vector<RaycastResult> hits;
    // Hit tests use the rectangles, so the canvas must be laid out for the present screen before
    // they run.
    canvas->applyScreen();
    collectHits(canvas->gameObject(), screenPoint, {}, canvas, hits);
    // Reversed to put the later-drawn first: a panel followed by its child button becomes button,
    // panel.
    all.insert(all.end(), hits.rbegin(), hits.rend());
  }
  return all;
}

bool EventSystem::execute(GameObject& target, PointerEventData& event, PointerEvent kind) {
  switch (kind) {
    case PointerEvent::Enter:
      return sendTo<PointerEnterHandler>(target,
                                         [&](PointerEnterHandler& h) { h.onPointerEnter(event); });
    case PointerEvent::Exit:
      return sendTo<PointerExitHandler>(target,
                                        [&](PointerExitHandler& h) { h.onPointerExit(event); });
    case PointerEvent::Move:
      return sendTo<PointerMoveHandler>(target,
                                        [&](PointerMoveHandler& h) { h.onPointerMove(event); });
    case PointerEvent::Down:
      return sendTo<PointerDownHandler>(target,
                                        [&](PointerDownHandler& h) { h.onPointerDown(event); });
    case PointerEvent::Up:
      return sendTo<PointerUpHandler>(target, [&](PointerUpHandler& h) { h.onPointerUp(event); });
    case PointerEvent::Click:
      return sendTo<PointerClickHandler>(target,
                                         [&](PointerClickHandler& h) { h.onPointerClick(event); });
    case PointerEvent::BeginDrag:
      return sendTo<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.onBeginDrag(event); });
    case PointerEvent::Drag:
      return sendTo<DragHandler>(target, [&](DragHandler& h) { h.onDrag(event); });
    case PointerEvent::EndDrag:
      return sendTo<EndDragHandler>(target, [&](EndDragHandler& h) { h.onEndDrag(event); });
  }
  return false;
}

bool EventSystem::canHandle(const GameObject& object, PointerEvent kind) {
  switch (kind) {
    case PointerEvent::Enter:
      return has<PointerEnterHandler>(object);
    case PointerEvent::Exit:
      return has<PointerExitHandler>(object);
    case PointerEvent::Move:
      return has<PointerMoveHandler>(object);
    case PointerEvent::Down:
      return has<PointerDownHandler>(object);
    case PointerEvent::Up:
      return has<PointerUpHandler>(object);
    case PointerEvent::Click:
      return has<PointerClickHandler>(object);
    case PointerEvent::BeginDrag:
      return has<BeginDragHandler>(object);
    case PointerEvent::Drag:
      return has<DragHandler>(object);
    case PointerEvent::EndDrag:
      return has<EndDragHandler>(object);
  }
  return false;
}

GameObject* EventSystem::eventHandler(GameObject* start, PointerEvent kind) {
  // The search includes the start object itself; a null start gives null.
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    if (canHandle(t->gameObject(), kind))
      return &t->gameObject();
  }
  return nullptr;
}

GameObject* EventSystem::executeHierarchy(GameObject& start, PointerEventData& event,
                                          PointerEvent kind) {
  GameObject* handler = eventHandler(&start, kind);
  if (handler)
    execute(*handler, event, kind);
  return handler;
}

Selectable* EventSystem::findSelectable(GameObject& object) {
  return object.getComponentInParent<Selectable>();
}

void EventSystem::process() {
  Vec2 position = Input::mousePosition();
  // The first run has no earlier position to compare with, so it reports no movement.
  pointer_.delta = hasPosition_ ? position - pointer_.position : Vec2{};
  pointer_.position = position;
  hasPosition_ = true;
  pointer_.button = 0;

  std::vector<RaycastResult> hits = raycastAll(position);
  // Only the front-most hit gets events; an object behind it is reached only if it is also an
  // ancestor.
  pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* hit = pointer_.pointerCurrentRaycast.object.get();

  // Press comes before release, so when both are reported in one frame the down is still delivered
  // ahead of the up and the click.
  if (Input::getMouseButtonDown(0))
    press(hit);
  if (Input::getMouseButtonUp(0))
    release(hit);
  moveEnterTo(hit);
  if (pointer_.delta != Vec2{}) {
    // Iterates over a copy, because a Move handler receives pointer_ itself and could change the
    // list.
    std::vector<Ref<GameObject>> hovered = pointer_.hovered;
    for (auto& h : hovered) {
      if (GameObject* o = h.get())
        execute(*o, pointer_, PointerEvent::Move);
    }
  }
  if (Input::getMouseButton(0))
    drag();
}

void EventSystem::press(GameObject* hit) {
  PointerEventData& p = pointer_;
  p.eligibleForClick = true;
  // With the movement zeroed, the rest of this process() run sends no Move and drag() returns at
  // once.
  p.delta = {};
  p.dragging = false;
  p.used = false;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  // Makes sure the object has had its Enter before it gets Down.
  moveEnterTo(hit);
  GameObject* pressed = hit ? executeHierarchy(*hit, p, PointerEvent::Down) : nullptr;
  // Nothing takes the press itself: the click still goes to a click handler.
  if (!pressed)
    pressed = eventHandler(hit, PointerEvent::Click);
  // pointerPress is the object that took the press, rawPointerPress the one actually hit. For a
  // label inside a button they are the button and the label.
  p.pointerPress = pressed;
  p.rawPointerPress = hit;
  // Chosen now but sent nothing yet. The search is for a Drag handler, so an object that only
  // handles BeginDrag or EndDrag is not picked.
  p.pointerDrag = eventHandler(hit, PointerEvent::Drag);
}

// Up goes to the pressed object wherever the pointer is now. Click also needs the object under the
// pointer to lead up to that same object.
void EventSystem::release(GameObject* hit) {
  PointerEventData& p = pointer_;
  if (GameObject* pressed = p.pointerPress.get())
    execute(*pressed, p, PointerEvent::Up);
  GameObject* clickHandler = eventHandler(hit, PointerEvent::Click);
  // Read again because the Up handler has just run and may have changed or destroyed the target.
  GameObject* pressed = p.pointerPress.get();
  if (pressed && pressed == clickHandler && p.eligibleForClick)
    execute(*pressed, p, PointerEvent::Click);
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  // The dragging flag pairs the events: EndDrag is sent only if BeginDrag was.
  if (GameObject* dragged = p.pointerDrag.get(); dragged && p.dragging)
    execute(*dragged, p, PointerEvent::EndDrag);
  p.dragging = false;
  p.pointerDrag = nullptr;
  // What the pointer is over may have ignored it while another object held the press.
  if (hit != p.pointerEnter.get()) {
    // Going through null sends Exit to the whole hovered chain and then Enter to the new one,
    // including ancestors that a direct move would leave alone.
    moveEnterTo(nullptr);
    moveEnterTo(hit);
  }
}

void EventSystem::drag() {
  PointerEventData& p = pointer_;
  GameObject* dragged = p.pointerDrag.get();
  if (!dragged || p.delta == Vec2{})
    return;
  // With the threshold at 10, a press at (100, 100) starts dragging at (106, 108), exactly 10
  // pixels away. The first Drag follows in the same call.
  if (!p.dragging && Vec2::distance(p.pressPosition, p.position) >= dragThreshold_) {
    execute(*dragged, p, PointerEvent::BeginDrag);
    p.dragging = true;
  }
  if (!p.dragging)
    return;
  // A drag takes the pointer from a different pressed object: it will not be clicked.
  if (GameObject* pressed = p.pointerPress.get(); pressed && pressed != dragged) {
    // A button inside a draggable list gets its Up here and no Click later. When one object takes
    // both press and drag, it keeps the press and can still be clicked on release.
    execute(*pressed, p, PointerEvent::Up);
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  if (GameObject* still = p.pointerDrag.get())
    execute(*still, p, PointerEvent::Drag);
}

// Keeps hovered equal to the entered object and its ancestors, innermost first, sending Exit and
// Enter only for the difference.
void EventSystem::moveEnterTo(GameObject* hit) {
  PointerEventData& p = pointer_;
  GameObject* entered = p.pointerEnter.get();
  // With no new target, or with the old one gone, there is no chain to compare, so everything
  // still listed as hovered gets Exit.
  if (!hit || !entered) {
    std::vector<Ref<GameObject>> hovered = std::move(p.hovered);
    p.hovered.clear();
    for (auto& h : hovered) {
      if (GameObject* o = h.get())
        execute(*o, p, PointerEvent::Exit);
    }
    if (!hit) {
      p.pointerEnter = nullptr;
      return;
    }
  }
  if (entered == hit)
    return;
  // Leave the old chain up to the ancestor the two share; enter the new one up to it.
  GameObject* common = nullptr;
  // Finds the nearest shared ancestor, which may be either object itself. Moving from Panel/A to
  // Panel/B gives Panel, so A gets Exit, B gets Enter and Panel gets neither.
  for (Transform* a = entered ? &entered->transform() : nullptr; a && !common; a = a->parent()) {
    for (Transform* b = &hit->transform(); b; b = b->parent()) {
      if (a == b) {
        common = &a->gameObject();
        break;
      }
    }
  }
  for (Transform* t = entered ? &entered->transform() : nullptr; t; t = t->parent()) {
    if (common && &t->gameObject() == common)
      break;
    execute(t->gameObject(), p, PointerEvent::Exit);
    std::erase_if(p.hovered, [t](const Ref<GameObject>& h) { return h.get() == &t->gameObject(); });
  }
  // Set between the two loops: Exit handlers still see the old target, Enter handlers the new one.
  p.pointerEnter = hit;
  // Without a shared ancestor, common is null and the loop runs up to the root.
  for (Transform* t = &hit->transform(); t && &t->gameObject() != common; t = t->parent()) {
    execute(t->gameObject(), p, PointerEvent::Enter);
    p.hovered.push_back(Ref<GameObject>(t->gameObject()));
  }
}

}  // namespace engine::ui
