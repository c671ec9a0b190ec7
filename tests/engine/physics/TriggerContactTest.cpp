#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// Writes "<own object>:<other object>" for every contact it is told of.
class ContactLog : public Component {
  ENGINE_COMPONENT(ContactLog)
 public:
  static std::vector<std::string>& entries() {
    static std::vector<std::string> e;
    return e;
  }
  std::function<void(ContactLog&, Collider&)> onContact;
  void onTriggerEnter(Collider& other) override {
    entries().push_back(gameObject().name() + ":" + other.gameObject().name());
    if (onContact)
      onContact(*this, other);
  }
};

class TriggerContacts : public ::testing::Test {
 protected:
  TriggerContacts() {
    engine.addModule(std::make_unique<PhysicsWorld>());
    ContactLog::entries().clear();
  }

  // A kinematic sword carrier with a small trigger sphere, as the game builds it.
  GameObject& sword(const std::string& name, Vec3 at) {
    GameObject& o = GameObject::create(name);
    o.transform().setPosition(at);
    // The body comes after its collider, which must then stop counting as static.
    o.addComponent<SphereCollider>().setTrigger(true);
    o.addComponent<Rigidbody>().setKinematic(true);
    o.addComponent<ContactLog>();
    return o;
  }
  GameObject& item(const std::string& name, Vec3 at, bool trigger = true) {
    GameObject& o = GameObject::create(name);
    o.transform().setPosition(at);
    o.addComponent<SphereCollider>().setTrigger(trigger);
    o.addComponent<ContactLog>();
    return o;
  }
  // One frame with exactly one physics step.
  void step(int count = 1) {
    for (int i = 0; i < count; ++i)
      engine.frame(engine.clock().fixedDeltaTime());
  }
  // The entries of the steps so far, sorted: the two sides of a pair come in either order.
  std::vector<std::string> take() {
    auto e = ContactLog::entries();
    ContactLog::entries().clear();
    std::sort(e.begin(), e.end());
    return e;
  }

  Engine engine;
};

using Entries = std::vector<std::string>;

}  // namespace

TEST_F(TriggerContacts, OneEnterPerPairOnBothSidesAndAgainAfterLeaving) {
  GameObject& s = sword("Sword", {0, 0, -5});
  item("SpeedItem", {0, 0, 0});
  Rigidbody& body = *s.getComponent<Rigidbody>();
  step();
  EXPECT_TRUE(take().empty());

  // Flying through the item in small moves: one contact while they overlap.
  for (float z = -2.0f; z <= 2.0f; z += 0.5f) {
    body.movePosition({0, 0, z});
    step();
  }
  EXPECT_EQ(take(), (Entries{"SpeedItem:Sword", "Sword:SpeedItem"}));

  body.movePosition({0, 0, 5});
  step();
  body.movePosition({0, 0, 0.2f});
  step();
  EXPECT_EQ(take(), (Entries{"SpeedItem:Sword", "Sword:SpeedItem"}));
}

TEST_F(TriggerContacts, OnlyRealOverlapsOfABodyWithATriggerCount) {
  GameObject& s = sword("Sword", {0, 0, 0});
  // Static colliders never report each other, solid or trigger.
  item("A", {20, 0, 0});
  item("B", {20, 0, 0.5f});
  item("Rock", {20, 0, 1.0f}, false);
  // The turned box's bounds reach the sword, its faces do not.
  GameObject& wall = GameObject::create("Wall");
  wall.transform().setEulerAngles({0, 45, 0});
  wall.addComponent<BoxCollider>().setSize({2, 2, 2});
  s.getComponent<SphereCollider>()->setRadius(0.3f);
  s.transform().setPosition({1.2f, 0, 1.2f});
  step(3);
  EXPECT_TRUE(take().empty());

  s.transform().setPosition({0.9f, 0, 0.9f});
  step();
  EXPECT_EQ(take(), (Entries{"Sword:Wall"}));
}

TEST_F(TriggerContacts, HookRunsOnTheBodyObjectAboveAChildCollider) {
  GameObject& root = GameObject::create("WeaponRoot");
  root.addComponent<Rigidbody>().setKinematic(true);
  root.addComponent<ContactLog>();
  GameObject& blade = GameObject::create("Blade", &root.transform());
  blade.addComponent<SphereCollider>();
  blade.addComponent<ContactLog>();
  item("EndPos", {0, 0, 10});
  root.getComponent<Rigidbody>()->movePosition({0, 0, 9.5f});
  step();
  EXPECT_EQ(take(), (Entries{"Blade:EndPos", "EndPos:Blade", "WeaponRoot:EndPos"}));
}

TEST_F(TriggerContacts, CollidersGoneInAContactHookAreSafe) {
  struct Case {
    const char* what;
    std::function<void(GameObject&)> remove;
  } cases[] = {
      {"destroy", [](GameObject& o) { GameObject::destroy(o); }},
      {"deactivate", [](GameObject& o) { o.setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& a = sword("RivalA", {0, 0, -10});
    GameObject& b = sword("RivalB", {0, 0, 10});
    Ref<GameObject> pickup(item("SpeedItem", {0, 0, 0}));
    // The pick-up removes itself at its first contact; a second sword arriving in
    // the same step finds nothing, and the first still hears of it.
    pickup->getComponent<ContactLog>()->onContact = [&](ContactLog& self, Collider&) {
      c.remove(self.gameObject());
    };
    a.getComponent<Rigidbody>()->movePosition({0, 0, -0.6f});
    b.getComponent<Rigidbody>()->movePosition({0, 0, 0.6f});
    step(2);
    Entries log = take();
    ASSERT_EQ(log.size(), 2u);
    std::string rival = log[0].substr(0, log[0].find(':'));
    EXPECT_EQ(log, (Entries{rival + ":SpeedItem", "SpeedItem:" + rival}));
    GameObject::destroy(a);
    GameObject::destroy(b);
    if (pickup)
      GameObject::destroy(*pickup);
    step();
  }
  EXPECT_EQ(engine.module<PhysicsWorld>()->colliderCount(), 0u);
}
