/*
 * Stands in for a real component in engine tests: the lifecycle hooks overridden here append a
 * line to one journal, which a test compares with the order it expects. Its four public fields are
 * also passed to serialize, so plain values and references can be exercised together.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace enginetest {

// Records every hook into a shared journal as "name:hook".
class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe)
 public:
  // The list is shared by all probes and outlives them; nothing in this class empties it, so
  // entries add up until a caller clears it through the returned reference.
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  std::string label = "probe";
  int counter = 0;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Transform> targetTransform;

  void serialize(engine::Fields& f) override {
    f.field("label", label);
    f.field("counter", counter);
    f.field("target", target);
    f.field("targetTransform", targetTransform);
  }

 protected:
  void log(const char* hook) { journal().push_back(label + ":" + hook); }
  void awake() override { log("awake"); }
  void onEnable() override { log("enable"); }
  void onDisable() override { log("disable"); }
  void start() override { log("start"); }
  void update() override { log("update"); }
  void fixedUpdate() override { log("step"); }
  void lateUpdate() override { log("late"); }
  void onDestroy() override { log("destroy"); }
  void onApplicationQuit() override { log("quit"); }
};

}  // namespace enginetest
