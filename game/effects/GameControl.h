#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Material;
}

// A double click of the primary pointer button switches the cloud feature
// between two material variants, each shown with its own camera object. Only
// clicks that no UI control takes count.
class GameControl : public engine::Component {
  ENGINE_COMPONENT(GameControl)
 public:
  engine::Ref<engine::GameObject> Camera_Bake;
  engine::Ref<engine::GameObject> Camera_No3DTex;
  std::shared_ptr<engine::Material> CloudMat_Bake;
  std::shared_ptr<engine::Material> CloudMat_No3DTex;
  // The longest time between the two clicks, seconds of scaled time (0.1 to 1).
  float ClickInterval = 0.5f;

  void serialize(engine::Fields& fields) override;
  bool usesBakeVariant() const { return _isBake; }

 protected:
  void update() override;

 private:
  void SwitchCloud();

  bool _isBake = true;
  float _time = 0.0f;
  bool _isStart = false;
};
