/*
 * Checks how templates become live objects and how scenes replace each other. The tests write
 * small JSON files into a temporary asset folder, load them through Resources or the engine, and
 * inspect the resulting tree. Probe components record their wake-up calls in a shared journal,
 * which shows what ran and in which order. Scene changes and clean-up need frames to run before
 * their results can be checked.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/support/Probe.h"
#include "tests/engine/support/TempAssets.h"

using namespace engine;
using enginetest::Probe;

namespace {

// Reference paths start at the template's root, not at the object that holds the component: "." on
// Core means Item, and "Glow" is Core's own parent. The two probes point at each other, so neither
// can be resolved until the whole tree exists. Glow is inactive, which keeps the core probe
// asleep.
const char* kItemTemplate = R"({
  "name": "Item", "tag": "Pickup", "layer": 10, "position": [1, 2, 3],
  "components": [ { "type": "Probe", "label": "root", "counter": 7, "target": "Glow/Core" } ],
  "children": [
    { "name": "Glow", "active": false, "children": [
      { "name": "Core", "components": [ { "type": "Probe", "label": "core", "target": ".", "targetTransform": "Glow" } ] }
    ] }
  ]
})";

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.registry().add<Probe>();
    // The template cache and the journal are static and outlive a test, so entries from an earlier
    // test would otherwise show up here.
    Resources::clearCache();
    Probe::journal().clear();
  }
  void TearDown() override { Resources::clearCache(); }
  enginetest::TempAssets assets;
  Engine engine;
};

}  // namespace

TEST_F(Templates, InstantiateBuildsTheTreeWithFieldsAndReferences) {
  assets.write("Prefabs/Item.json", kItemTemplate);
  GameObject& item = Resources::instantiate("Prefabs/Item");
  EXPECT_EQ(item.name(), "Item");
  EXPECT_EQ(item.tag(), "Pickup");
  EXPECT_EQ(item.layer(), 10);
  EXPECT_EQ(item.transform().position(), (Vec3{1, 2, 3}));
  Probe* root = item.getComponent<Probe>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->counter, 7);
  Transform* core = item.transform().find("Glow/Core");
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(root->target.get(), &core->gameObject());
  // Core's "." has to lead back to the root object.
  EXPECT_EQ(core->gameObject().getComponent<Probe>()->target.get(), &item);
  EXPECT_FALSE(core->gameObject().activeInHierarchy());
  // Only the active part woke up, after every object existed.
  EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"root:awake", "root:enable"}));
  EXPECT_NE(item.getComponentInChildren<Probe>(true), nullptr);
  // The flag decides whether the probe under inactive Glow counts: 2 with it, 1 without.
  EXPECT_EQ(item.getComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_EQ(item.getComponentsInChildren<Probe>(false).size(), 1u);
}

TEST_F(Templates, CopyOfALiveObjectPointsIntoTheCopy) {
  assets.write("Prefabs/Item.json", kItemTemplate);
  GameObject& original = Resources::instantiate("Prefabs/Item");
  GameObject& outside = GameObject::create("Outside");
  // Core now refers to an object outside the tree, the one kind of reference that a copy must not
  // redirect.
  original.transform().find("Glow/Core")->gameObject().getComponent<Probe>()->targetTransform =
      outside.transform();
  // Differs from the template's 7, so a copy made from the file instead of the live object would
  // be noticed.
  original.getComponent<Probe>()->counter = 42;
  GameObject& copy = Resources::instantiate(original);
  EXPECT_NE(&copy, &original);
  EXPECT_EQ(copy.getComponent<Probe>()->counter, 42);
  Transform* copyCore = copy.transform().find("Glow/Core");
  ASSERT_NE(copyCore, nullptr);
  // References within the tree must move to the copy's own objects; pointing at the original's
  // Core would tie the two together.
  EXPECT_EQ(copy.getComponent<Probe>()->target.get(), &copyCore->gameObject());
  Probe* coreProbe = copyCore->gameObject().getComponent<Probe>();
  EXPECT_EQ(coreProbe->target.get(), &copy);
  EXPECT_EQ(coreProbe->targetTransform.get(), &outside.transform());  // outside refs stay
}

TEST_F(Templates, MissingOrDamagedFilesNameThePath) {
  // The three files fail at different stages: the JSON text breaks off, a reference leads to no
  // object, and a component type is not registered. A fourth case has no file at all.
  assets.write("Prefabs/Broken.json", "{ \"name\": ");
  assets.write("Prefabs/BadRef.json",
               R"({ "components": [ { "type": "Probe", "target": "Nowhere" } ] })");
  assets.write("Prefabs/BadType.json", R"({ "components": [ { "type": "NoSuchThing" } ] })");
  struct Case {
    const char* path;
    const char* mentions;
  };
  for (Case c :
       {Case{"Prefabs/Missing", "Prefabs/Missing"}, Case{"Prefabs/Broken", "Prefabs/Broken"},
        Case{"Prefabs/BadRef", "Nowhere"}, Case{"Prefabs/BadType", "NoSuchThing"}}) {
    try {
      Resources::instantiate(c.path);
      ADD_FAILURE() << c.path << " should fail";
    } catch (const std::exception& e) {
      // The message must name the culprit: the path for a missing or unreadable file, otherwise
      // the bad reference or type.
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
  // Destruction takes effect at the end of a frame, so one has to run before the count can be 0.
  engine.runFrames(1);
  EXPECT_EQ(engine.world().objectCount(), 0u);  // half-built trees are cleaned up
}

TEST_F(Templates, ResourcePathsStayInsideTheAssetFolder) {
  // Both a path that climbs out of the folder and an absolute one must raise ResourceError.
  EXPECT_THROW(Resources::loadText("../secret"), ResourceError);
  EXPECT_THROW(Resources::loadText("/etc/passwd"), ResourceError);
}

TEST_F(Templates, SceneLoadKeepsPersistentObjectsAndFiresLoadedOnce) {
  assets.write("Scenes/A.json", R"({ "objects": [ { "name": "InA" } ] })");
  assets.write(
      "Scenes/B.json",
      R"({ "objects": [ { "name": "InB", "components": [ { "type": "Probe", "label": "b" } ] } ] })");
  engine.loadScene("Scenes/A");
  engine.runFrames(1);
  ASSERT_NE(GameObject::find("InA"), nullptr);
  GameObject& keeper = GameObject::create("Keeper");
  GameObject::dontDestroyOnLoad(keeper);
  // A Ref turns false once its object is destroyed, so it can show when the old scene really goes.
  Ref<GameObject> inA(GameObject::find("InA"));
  int loaded = 0;
  std::string loadedName;
  Connection loadedHandler = engine.world().subscribeSceneLoaded([&](Scene& s) {
    ++loaded;
    loadedName = s.name();
    EXPECT_NE(GameObject::find("InB"), nullptr);  // the new objects exist, awake, not started
  });
  engine.loadScene("Scenes/B");
  EXPECT_TRUE(inA);  // takes effect at the end of the frame
  // More frames than the load needs, so that a second loaded event would raise the count above 1.
  engine.runFrames(3);
  loadedHandler.disconnect();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(loadedName, "B");
  EXPECT_FALSE(inA);
  EXPECT_NE(GameObject::find("Keeper"), nullptr);
  // Scene A has no probe, so the first journal entry must come from B.
  EXPECT_EQ(Probe::journal().front(), "b:awake");
}

TEST_F(Templates, LoadingAMissingSceneKeepsTheCurrentOne) {
  assets.write("Scenes/A.json", R"({ "objects": [ { "name": "InA" } ] })");
  engine.loadScene("Scenes/A");
  engine.runFrames(1);
  std::string log;
  Log::setCapture(&log);
  engine.loadScene("Scenes/Nope");
  engine.runFrames(1);
  // Capture ends before the checks, so nothing more is written to the local string.
  Log::setCapture(nullptr);
  // The failed load must leave InA alive and name the missing scene in the log.
  EXPECT_NE(GameObject::find("InA"), nullptr);
  EXPECT_NE(log.find("Scenes/Nope"), std::string::npos);
}
