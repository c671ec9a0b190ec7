/*
 * Checks how the bundle manager opens files, caches them and hands out their contents, both at
 * once and through callbacks. The workshop writes real bundle files, the manager loads from them,
 * and opened() reads the engine's static list of open bundles to show which files were opened and
 * in what order. A load goes through the manifest bundle "Android", then the dependencies, then
 * the bundle itself. Synchronous failures throw BundleError, while asynchronous ones are logged
 * and make no callback. Asynchronous loads need running frames to finish, so those tests wait on a
 * condition.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/extras/AssetBundleManager.h"
#include "tests/engine/support/BundleWorkshop.h"
#include "tests/engine/support/Probe.h"
#include "tests/game/support/GameFixture.h"

using engine::AssetBundle;
using engine::BundleObject;
using engine::GameObject;
using enginetest::BundleWorkshop;

namespace {

using Names = std::vector<std::string>;

class AssetBundleManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The hero template carries a Probe, so the type must be known before that template is
    // instantiated.
    engine->registry().add<enginetest::Probe>();
    // The files have to exist before a test asks the manager for them.
    ASSERT_TRUE(workshop.buildStandard());
    GameObject::create("Bundles").addComponent<AssetBundleManager>();
    manager = AssetBundleManager::Instance();
  }
  void TearDown() override {
    // The list of open bundles is static; anything left in it would appear in the next test's
    // opened().
    AssetBundle::unloadAll();
    GameFixture::TearDown();
  }

  // The bundle files open now, in the order they were opened.
  static Names opened() {
    Names names;
    for (const auto& b : AssetBundle::allLoaded())
      names.push_back(b->name());
    return names;
  }

  bool runUntil(const std::function<bool()>& condition) {
    return BundleWorkshop::runUntil(*engine, condition);
  }

  BundleWorkshop workshop;
  AssetBundleManager* manager = nullptr;
};

// Collects what asynchronous loads hand over.
struct Deliveries {
  std::vector<BundleObject> received;
  // The callback captures this object's address, so a Deliveries must outlive the loads it was
  // passed to.
  AssetBundleManager::Callback callback() {
    return [this](BundleObject o) { received.push_back(std::move(o)); };
  }
};

}  // namespace

TEST_F(AssetBundleManagerTest, OpensManifestThenDependenciesInManifestOrderThenTheBundleOnce) {
  BundleObject first = manager->LoadResource("hero", "hero_01");
  // "Android" holds the manifest and must come first, because the dependencies of "hero" are read
  // from it.
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword", "hero"}));
  BundleObject second = manager->LoadResource("hero", "hero_01");
  EXPECT_EQ(opened().size(), 4u);  // nothing opened again

  // Every load of a template makes a fresh instance at the template's own place.
  ASSERT_TRUE(first.gameObject() && second.gameObject());
  EXPECT_NE(first.gameObject(), second.gameObject());
  // A template arrives as a game object and leaves asset() null; other assets do the reverse.
  EXPECT_EQ(first.asset(), nullptr);
  EXPECT_EQ(second.gameObject()->name(), "hero_01");
  EXPECT_NEAR(second.gameObject()->transform().position().y, 2.0f, 1e-5f);
}

TEST_F(AssetBundleManagerTest, ADependencyAlreadyCachedIsNotOpenedAgain) {
  manager->LoadResource("sword", "sword_01");
  // "sword" needs "materials" as well, so this load leaves both in the cache for "hero".
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword"}));
  manager->LoadResource("hero", "hero_01");
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword", "hero"}));
}

TEST_F(AssetBundleManagerTest, AssetsOtherThanTemplatesAreHandedOverAsLoaded) {
  // Counted before the loads and compared afterwards to show that a texture puts no object into
  // the world.
  std::size_t objects = engine->world().objectCount();
  BundleObject a = manager->LoadResource("materials", "Textures/Shared/Stone");
  // The short name and the full path lead to the same asset, and so do the typed and untyped
  // calls.
  BundleObject b = manager->LoadResource("materials", "Stone", engine::AssetType::Texture);
  ASSERT_TRUE(a.asset());
  EXPECT_EQ(a.asset(), b.asset());
  EXPECT_EQ(manager->LoadResource<engine::TextureAsset>("materials", "Stone"), a.asset());
  EXPECT_EQ(a.gameObject(), nullptr);
  EXPECT_EQ(engine->world().objectCount(), objects);

  GameObject* hero = manager->LoadResource<GameObject>("hero", "hero_01");
  ASSERT_NE(hero, nullptr);
  // The instance has the template's component together with its stored field value.
  EXPECT_EQ(hero->getComponent<enginetest::Probe>()->label, "hero");

  // The name exists here but the type does not match; the result is empty, just as for an unknown
  // name, and nothing is thrown.
  EXPECT_FALSE(manager->LoadResource("hero", "hero_01", engine::AssetType::Texture));
  EXPECT_FALSE(manager->LoadResource("hero", "no_such_hero"));
  // Asking for a texture as an audio clip gives null instead of a wrongly typed pointer.
  EXPECT_EQ(manager->LoadResource<engine::AudioClipAsset>("materials", "Stone"), nullptr);
}

TEST_F(AssetBundleManagerTest, AsynchronousLoadOpensInTheSameOrderAndCallsBackOnceLater) {
  Deliveries got;
  manager->LoadResourceAsync("hero", "hero_01", got.callback());
  EXPECT_TRUE(got.received.empty());
  EXPECT_TRUE(opened().empty());  // the files are read on a worker thread
  ASSERT_TRUE(runUntil([&] { return !got.received.empty(); }));
  // Further frames give a repeated callback the chance to show up before the count is checked.
  engine->runFrames(5);
  ASSERT_EQ(got.received.size(), 1u);
  ASSERT_NE(got.received[0].gameObject(), nullptr);
  EXPECT_EQ(got.received[0].gameObject()->name(), "hero_01");
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword", "hero"}));
}

TEST_F(AssetBundleManagerTest, CallbackNeverRunsDuringTheCallEvenForACachedBundle) {
  manager->LoadResource("hero", "hero_01");
  // Two loads in flight may complete in either order.
  Deliveries hero, missing;
  manager->LoadResourceAsync("hero", "hero_01", hero.callback());
  manager->LoadResourceAsync("hero", "missing", engine::AssetType::Template, missing.callback());
  EXPECT_TRUE(hero.received.empty() && missing.received.empty());
  engine->runFrames(1);
  // One wait for the bundle, one for the asset.
  EXPECT_TRUE(hero.received.empty() && missing.received.empty());
  ASSERT_TRUE(runUntil([&] { return hero.received.size() == 1 && missing.received.size() == 1; }));
  EXPECT_NE(hero.received[0].gameObject(), nullptr);
  EXPECT_FALSE(missing.received[0]);  // a name the bundle lacks arrives as null

  std::vector<std::shared_ptr<const engine::TextureAsset>> textures;
  std::vector<GameObject*> heroes;
  manager->LoadResourceAsync<engine::TextureAsset>(
      "materials", "Stone",
      [&](std::shared_ptr<const engine::TextureAsset> t) { textures.push_back(t); });
  // Not a template by that name: the generic form hands over null.
  manager->LoadResourceAsync<GameObject>("materials", "Textures/Shared/Stone",
                                         [&](GameObject* o) { heroes.push_back(o); });
  ASSERT_TRUE(runUntil([&] { return textures.size() == 1 && heroes.size() == 1; }));
  // Both ways of loading share one cached asset, so the pointers are equal.
  EXPECT_EQ(textures[0], manager->LoadResource<engine::TextureAsset>("materials", "Stone"));
  EXPECT_EQ(heroes[0], nullptr);
}

TEST_F(AssetBundleManagerTest, UnloadingABundleKeepsItsObjectsAndDependenciesClearStartsOver) {
  // Unloading a name that is not open must be harmless.
  manager->UnloadAssetBundle("never loaded");
  BundleObject hero = manager->LoadResource("hero", "hero_01");
  BundleObject texture = manager->LoadResource("materials", "Textures/Shared/Stone");
  manager->UnloadAssetBundle("hero");
  // Only the named bundle closes. Its dependencies stay, since other bundles may be using them.
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword"}));
  EXPECT_NE(hero.gameObject(), nullptr);
  manager->LoadResource("hero", "hero_01");
  // "hero" is opened again and therefore stands last, while its dependencies are taken from the
  // cache.
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword", "hero"}));

  manager->Clear();
  // Clear closes the manifest bundle too, which is why "Android" is opened anew by the load
  // further down.
  EXPECT_TRUE(opened().empty());
  EXPECT_NE(hero.gameObject(), nullptr);
  // An asset that was handed out remains usable after its bundle has closed.
  EXPECT_EQ(texture.asset()->name(), "Textures/Shared/Stone");
  manager->LoadResource("sword", "sword_01");
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword"}));
}

TEST_F(AssetBundleManagerTest, ADamagedBundleFailsNamingItsFileAndIsTriedAgainLater) {
  // Damages a dependency instead of the requested bundle, so the failure comes in the middle of
  // the opening sequence.
  workshop.overwrite("sword", "not a bundle");
  std::string file = workshop.bundle("sword").string();
  // Caught by hand instead of with EXPECT_THROW because the message has to name the damaged file,
  // not the requested one.
  try {
    manager->LoadResource("hero", "hero_01");
    ADD_FAILURE() << "loaded";
  } catch (const engine::BundleError& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
  }
  // What opened before the failure stays; the damaged name is not cached.
  EXPECT_EQ(opened(), (Names{"Android", "materials"}));

  std::string log;
  engine::Log::setCapture(&log);
  Deliveries got;
  // Here the error has no caller to reach: it goes to the log, and the callback stays silent.
  manager->LoadResourceAsync("hero", "hero_01", got.callback());
  ASSERT_TRUE(runUntil([&] { return log.find(file) != std::string::npos; }));
  engine::Log::setCapture(nullptr);
  // Runs on past the log entry so that a late callback would still be noticed.
  engine->runFrames(3);
  EXPECT_TRUE(got.received.empty());
  EXPECT_EQ(opened(), (Names{"Android", "materials"}));

  ASSERT_TRUE(workshop.buildStandard());
  // The collector is still empty, so a count of 1 can only come from this load.
  manager->LoadResourceAsync("hero", "hero_01", got.callback());
  ASSERT_TRUE(runUntil([&] { return got.received.size() == 1; }));
  // "Android" and "materials" were open from the failed tries and keep their places; only "sword"
  // and "hero" are new.
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword", "hero"}));
}

TEST_F(AssetBundleManagerTest, ADamagedManifestLeavesNothingHalfOpen) {
  // Cut short, the manifest bundle cannot be opened at all, so the error comes before anything
  // enters the list.
  workshop.truncate("Android");
  EXPECT_THROW(manager->LoadResource("sound", "Swing"), engine::BundleError);
  EXPECT_TRUE(opened().empty());

  // A manifest bundle without the manifest is closed again.
  ASSERT_TRUE(workshop.packRaw("Android", {{"AssetBundleIndex.json", R"({ "assets": [] })"}}));
  try {
    manager->LoadResource("sound", "Swing");
    ADD_FAILURE() << "loaded";
  } catch (const engine::BundleError& e) {
    EXPECT_NE(std::string(e.what()).find("AssetBundleManifest"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(opened().empty());

  ASSERT_TRUE(workshop.buildStandard());
  // The earlier failures must not be remembered: with good files the same request succeeds.
  EXPECT_TRUE(manager->LoadResource("sound", "Swing"));
  EXPECT_EQ(opened(), (Names{"Android", "sound"}));
}

TEST_F(AssetBundleManagerTest, OverlappingLoadsOpenEachFileOnce) {
  Deliveries got;
  // The three loads share the manifest, "materials" and "sword", so opening per request would list
  // names more than once.
  manager->LoadResourceAsync("hero", "hero_01", got.callback());
  manager->LoadResourceAsync("hero", "hero_01", got.callback());
  manager->LoadResourceAsync("sword", "sword_01", got.callback());
  ASSERT_TRUE(runUntil([&] { return got.received.size() == 3; }));
  EXPECT_EQ(opened(), (Names{"Android", "materials", "sword", "hero"}));
  // The order of arrival is not fixed, but the check holds for any two of them, since each hero
  // load makes an instance of its own.
  EXPECT_NE(got.received[0].gameObject(), got.received[1].gameObject());

  // A synchronous load while an asynchronous open of the same file is in flight
  // takes that open over.
  manager->Clear();
  manager->LoadResourceAsync("sound", "Swing", got.callback());
  // One frame gets the asynchronous load under way before the synchronous call asks for the same
  // file.
  engine->runFrames(1);
  EXPECT_TRUE(manager->LoadResource("sound", "Swing"));
  // Three deliveries are left from above, so the fourth is the overtaken load, which must still
  // call back.
  ASSERT_TRUE(runUntil([&] { return got.received.size() == 4; }));
  EXPECT_EQ(opened(), (Names{"Android", "sound"}));
}

// Every name the manager joins to the bundle folder, from the manifest or from the
// caller, stays inside it: a real bundle just outside the folder is never opened.
TEST_F(AssetBundleManagerTest, BundleNamesLeadingOutsideTheFolderAreRefused) {
  // A real, readable bundle lies outside the folder, so a refusal cannot be mistaken for a file
  // that was not found.
  ASSERT_TRUE(workshop.packRaw("../outside", {{"AssetBundleIndex.json", R"({ "assets": [] })"}}));
  const std::string absolute = workshop.bundle("../outside").lexically_normal().string();
  // A parent step, a parent step behind a subfolder, an absolute path, a backslash and a drive
  // letter. The last two are checked on any platform, even where they have no special meaning in a
  // path.
  const Names hostile = {"../outside", "sub/../../outside", absolute, "..\\outside", "C:outside"};

  // Requires the word "refused" as well as the name, because an ordinary open error could also
  // contain the name.
  auto expectRefused = [&](const std::function<void()>& load, const std::string& name) {
    try {
      load();
      ADD_FAILURE() << "loaded";
    } catch (const engine::BundleError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("refused"), std::string::npos) << e.what();
    }
  };
  for (const std::string& name : hostile) {
    SCOPED_TRACE(name);
    engine::Json names = engine::Json::array();
    // The name goes into both dependency lists, so the refusal does not hang on which of them the
    // manager reads.
    names.push(name);
    engine::Json hero = engine::Json::object();
    hero.set("name", "hero");
    hero.set("dependencies", names);
    hero.set("allDependencies", names);
    engine::Json bundles = engine::Json::array();
    bundles.push(hero);
    engine::Json manifest = engine::Json::object();
    manifest.set("bundles", bundles);
    // The index has to list the manifest by name, file and type; otherwise the load would fail for
    // the lack of a manifest and not for the bad name.
    ASSERT_TRUE(workshop.packRaw("Android", {{"AssetBundleIndex.json",
                                              R"({ "assets": [ { "name": "AssetBundleManifest",
                                        "file": "AssetBundleManifest.json",
                                        "type": "AssetBundleManifest" } ] })"},
                                             {"AssetBundleManifest.json", manifest.dump()}}));
    // Drops any cached manifest so that the one just packed is read.
    manager->Clear();
    // The caller's name is harmless here; the bad one comes from the manifest alone.
    expectRefused([&] { manager->LoadResource("hero", "hero_01"); }, name);
    EXPECT_TRUE(opened().empty());  // the refused manifest's bundle is closed again
  }

  // With a good manifest back in place, the second loop tests names that come straight from the
  // caller.
  ASSERT_TRUE(workshop.buildStandard());
  manager->Clear();
  for (const std::string& name : hostile) {
    SCOPED_TRACE(name);
    expectRefused([&] { manager->LoadResource(name, "anything"); }, name);
  }
  std::string log;
  engine::Log::setCapture(&log);
  Deliveries got;
  manager->LoadResourceAsync("../outside", "anything", got.callback());
  ASSERT_TRUE(runUntil([&] { return log.find("refused") != std::string::npos; }));
  engine::Log::setCapture(nullptr);
  EXPECT_TRUE(got.received.empty());
  // Only the manifest is open: a bad name from the caller is refused before its file is touched,
  // and the good manifest stays cached.
  EXPECT_EQ(opened(), (Names{"Android"}));
}
