#include "engine/setup/InputReplaySetup.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool sceneIsLoaded(const std::string& nameOrPath) {
  World& world = World::current();
  const Scene& scene = world.activeScene();
  return !world.sceneLoadPending() && (scene.name() == nameOrPath || scene.path() == nameOrPath);
}

bool takePicture(const std::string& name) {
  // A name the data folder cannot hold fails its step in every run, drawn or not,
  // so a script is not found wrong only once it runs with pictures.
  const std::string fileName = name + ".png";
  ScreenCapture::resolve(fileName);
  RenderModule* renderer = RenderModule::current();
  if (!renderer)
    return false;
  if (!renderer->drawsPixels()) {
    Log::info("no picture ", name, ": nothing is drawn in this run");
    return true;
  }
  return renderer->saveScreenshot(fileName);
}

// "Panel/Label": the first active object named Label under the active Panel.
GameObject* findShown(const std::string& path) {
  auto slash = path.find('/');
  GameObject* object = GameObject::find(path.substr(0, slash));
  if (!object || slash == std::string::npos)
    return object;
  const std::string rest = path.substr(slash + 1);
  const std::string name = rest.substr(0, rest.find('/'));
  std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
    for (Transform* child : o.transform().children()) {
      GameObject& c = child->gameObject();
      if (!c.activeInHierarchy() || c.destroyRequested())
        continue;
      if (c.name() == name) {
        if (rest.find('/') == std::string::npos)
          return &c;
        return nullptr;
      }
      if (GameObject* hit = search(c))
        return hit;
    }
    return nullptr;
  };
  return search(*object);
}

std::optional<std::string> textShownBy(const std::string& objectName) {
  GameObject* object = findShown(objectName);
  auto* text = object ? object->getComponent<ui::Text>() : nullptr;
  if (!text)
    return std::nullopt;
  return text->text();
}

// Whether a tap that the UI's raycast gives to `hit` is a tap on `target`: the hit
// is the target or lies inside it, or both hand a click to the same control (a
// label over its button).
bool tapReaches(GameObject& hit, GameObject& target) {
  for (Transform* t = &hit.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &target)
      return true;
  }
  GameObject* control = ui::EventSystem::eventHandler(&target, ui::PointerEvent::Click);
  return control && control == ui::EventSystem::eventHandler(&hit, ui::PointerEvent::Click);
}

// The centre of the object's rectangle as it shows on the screen, once the UI's own
// raycast says that a click there reaches it.
Vec2 tapPointOf(const std::string& path) {
  GameObject* object = findShown(path);
  auto* rect = object ? object->getComponent<ui::RectTransform>() : nullptr;
  if (!rect)
    throw std::runtime_error("no UI object of that name is shown");
  if (!ui::EventSystem::current())
    throw std::runtime_error("no event system takes the pointer");
  const Vec2 centre = rect->screenRect().center();
  if (!Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}
           .contains(centre))
    throw std::runtime_error("its centre is off the screen");
  std::vector<ui::RaycastResult> hits = ui::EventSystem::raycastAll(centre);
  GameObject* hit = hits.empty() ? nullptr : hits.front().object.get();
  if (!hit)
    throw std::runtime_error("nothing at its centre takes the pointer");
  if (!tapReaches(*hit, *object))
    throw std::runtime_error("covered: a tap at its centre reaches \"" + hit->name() + "\"");
  return centre;
}

std::optional<Vec2> screenOffsetOf(const std::string& objectName) {
  GameObject* object = GameObject::find(objectName);
  Camera* camera = Camera::main();
  if (!object || !camera)
    return std::nullopt;
  Vec3 p = camera->worldToScreenPoint(object->transform().position());
  const float halfWidth = std::max(1, Screen::width()) * 0.5f;
  const float halfHeight = std::max(1, Screen::height()) * 0.5f;
  if (p.z <= 0.0f)
    return Vec2{p.x < halfWidth ? -1.0f : 1.0f, 0.0f};
  return Vec2{(p.x - halfWidth) / halfWidth, (p.y - halfHeight) / halfHeight};
}

}  // namespace

InputReplayModule& addInputReplay(Engine& engine, InputReplay replay, ReplayConditions conditions) {
  conditions.add("SCENE", sceneIsLoaded);
  conditions.add("OBJECT",
                 [](const std::string& name) { return GameObject::find(name) != nullptr; });
  conditions.add("ONE",
                 [](const std::string& name) { return World::current().countNamed(name) == 1; });
  InputReplayModule::Actions actions;
  actions.screenshot = takePicture;
  actions.reportCounts = [&engine](const std::string& label) { logLiveCounts(engine, label); };
  actions.shownText = textShownBy;
  actions.screenOffset = screenOffsetOf;
  actions.tapPoint = tapPointOf;
  return engine.addModule(
      std::make_unique<InputReplayModule>(std::move(replay), std::move(conditions), actions));
}

void logLiveCounts(const Engine& engine, const std::string& label) {
  Log::info("live counts at ", label, ": ", engine.liveCounts().describe(),
            " resident-kb=", ProcessMemory::residentBytes() / 1024);
}

}  // namespace engine
