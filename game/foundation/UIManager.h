#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SingletonBase.h"
#include "game/foundation/UILayer_Enum.h"
#include "game/foundation/UIPanelBase.h"

// Owns the one panel canvas with its four layers, and opens and closes panels by
// name. A panel's template is "Prefabs/UI/" + its name and carries its class.
class UIManager : public SingletonBase<UIManager> {
 public:
  UIManager();

  // A new panel: created, placed on the layer, handed to `callBack`, shown,
  // registered, then ShowEnd. A registered one: shown again, then `callBack` (which
  // gets null when the panel is not a T); it stays on its layer.
  template <class T>
  void ShowPanel(const std::string& panelName, UILayer_Enum layerEnum,
                 const std::function<void(T*)>& callBack = nullptr) {
    if (UIPanelBase* existing = Registered(panelName)) {
      existing->Show();
      if (callBack)
        callBack(dynamic_cast<T*>(existing));
      return;
    }
    engine::GameObject& object = CreatePanelObject(panelName, layerEnum);
    T* panel = object.getComponent<T>();
    if (callBack)
      callBack(panel);
    if (!panel) {
      throw std::runtime_error("the template of panel \"" + panelName +
                               "\" does not carry its class");
    }
    panel->Show();
    panelDict[panelName] = engine::Ref<UIPanelBase>(panel);
    panel->ShowEnd();
  }
  // A panel class is opened under its own name: "Prefabs/UI/" + T's type name.
  template <class T>
  void ShowPanel(UILayer_Enum layerEnum, const std::function<void(T*)>& callBack = nullptr) {
    ShowPanel<T>(T::kTypeName, layerEnum, callBack);
  }

  // Every caller in the game destroys; hiding a name that is not registered does nothing.
  void HidePanel(const std::string& panelName, bool isDestroy);
  template <class T>
  void HidePanel(bool isDestroy) {
    HidePanel(T::kTypeName, isDestroy);
  }

  template <class T>
  T* GetPanel(const std::string& name) const {
    auto it = panelDict.find(name);
    return it == panelDict.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }
  template <class T>
  T* GetPanel() const {
    return GetPanel<T>(T::kTypeName);
  }

  // The root of a layer; null for a value outside 0 to 3.
  engine::Transform* GetLayerFather(UILayer_Enum layerEnum) const;

  // Open or hidden panels by name. References, so a panel destroyed behind the
  // manager's back reads as gone instead of dangling.
  std::map<std::string, engine::Ref<UIPanelBase>> panelDict;
  engine::Ref<engine::ui::RectTransform> canvas;

 private:
  UIPanelBase* Registered(const std::string& panelName);
  engine::GameObject& CreatePanelObject(const std::string& panelName, UILayer_Enum layerEnum);

  engine::Ref<engine::Transform> _bottomLayer;
  engine::Ref<engine::Transform> _middleLayer;
  engine::Ref<engine::Transform> _topLayer;
  engine::Ref<engine::Transform> _systemLayer;
};
