/*
 * Builds the panel canvas once, then creates, finds and hides panels on its layers. ShowPanel asks
 * Registered first and calls CreatePanelObject only when no live panel has that name; HidePanel
 * uses the same lookup, so both treat a panel destroyed elsewhere as absent.
 */
#include "game/foundation/UIManager.h"

#include "engine/assets/Resources.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::Ref<engine::Transform> findLayer(engine::Transform& canvas, const char* name) {
  return engine::Ref<engine::Transform>(canvas.find(name));
}

}  // namespace

UIManager::UIManager() {
  engine::GameObject& canvasObject = engine::Resources::instantiate("Prefabs/UI/Canvas");
  canvas = engine::ui::RectTransform::of(canvasObject);
  // The constructor does not run again for a new scene, so the canvas must outlast scene loads or
  // the layer references would read null.
  engine::GameObject::dontDestroyOnLoad(canvasObject);
  _bottomLayer = findLayer(canvasObject.transform(), "Bottom");
  _middleLayer = findLayer(canvasObject.transform(), "Middle");
  _topLayer = findLayer(canvasObject.transform(), "Top");
  _systemLayer = findLayer(canvasObject.transform(), "System");
  engine::GameObject& events = engine::Resources::instantiate("Prefabs/UI/EventSystem");
  engine::GameObject::dontDestroyOnLoad(events);
}

UIPanelBase* UIManager::Registered(const std::string& panelName) {
  auto it = panelDict.find(panelName);
  if (it == panelDict.end())
    return nullptr;
  // The panel was destroyed elsewhere; dropping its entry lets ShowPanel build a new one.
  if (!it->second) {
    panelDict.erase(it);
    return nullptr;
  }
  return it->second.get();
}

engine::GameObject& UIManager::CreatePanelObject(const std::string& panelName,
                                                 UILayer_Enum layerEnum) {
  engine::GameObject& object = engine::Resources::instantiate("Prefabs/UI/" + panelName);
  engine::Transform& t = object.transform();
  t.setParent(GetLayerFather(layerEnum), true);
  // Set after parenting, because local values are relative to the new parent.
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  auto& rect = engine::ui::RectTransform::of(object);
  rect.setOffsetMax({0, 0});
  rect.setOffsetMin({0, 0});
  return object;
}

void UIManager::HidePanel(const std::string& panelName, bool isDestroy) {
  UIPanelBase* panel = Registered(panelName);
  if (!panel)
    return;
  panel->Hide();
  if (isDestroy) {
    engine::GameObject::destroy(panel->gameObject());
    // The next ShowPanel then builds anew; without isDestroy the entry stays and the same panel is
    // shown again.
    panelDict.erase(panelName);
  }
}

engine::Transform* UIManager::GetLayerFather(UILayer_Enum layerEnum) const {
  switch (layerEnum) {
    case UILayer_Enum::Bottom:
      return _bottomLayer.get();
    case UILayer_Enum::Middle:
      return _middleLayer.get();
    case UILayer_Enum::Top:
      return _topLayer.get();
    case UILayer_Enum::System:
      return _systemLayer.get();
  }
  // A cast value such as 4 matches no case and ends here.
  return nullptr;
}
