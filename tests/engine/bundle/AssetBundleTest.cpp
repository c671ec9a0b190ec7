#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleRequest.h"
#include "engine/bundle/BundleArchive.h"
#include "engine/bundle/BundleError.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/TemplateAsset.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/support/BundleWorkshop.h"
#include "tests/engine/support/Probe.h"

using namespace engine;
using enginetest::BundleWorkshop;
using enginetest::Probe;

namespace {

class AssetBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.registry().add<Probe>();
    ASSERT_TRUE(workshop_.buildStandard());
  }
  void TearDown() override { AssetBundle::unloadAll(); }

  std::vector<std::string> openNames() const {
    std::vector<std::string> names;
    for (const auto& b : AssetBundle::allLoaded())
      names.push_back(b->name());
    return names;
  }

  Engine engine_;
  BundleWorkshop workshop_;
};

}  // namespace

TEST_F(AssetBundleTest, BuilderWritesTheManifestWithDirectAndCompleteDependencies) {
  auto manifestBundle = AssetBundle::loadFromFile(workshop_.bundle("Android"));
  auto manifest = manifestBundle->loadAsset<BundleManifest>("AssetBundleManifest");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->allAssetBundles(),
            (std::vector<std::string>{"materials", "sword", "hero", "sound"}));
  EXPECT_EQ(manifest->directDependencies("hero"), (std::vector<std::string>{"materials", "sword"}));
  // The complete list puts a bundle after those it needs.
  EXPECT_EQ(manifest->allDependencies("hero"), (std::vector<std::string>{"materials", "sword"}));
  EXPECT_EQ(manifest->allDependencies("sword"), (std::vector<std::string>{"materials"}));
  EXPECT_TRUE(manifest->allDependencies("sound").empty());
  EXPECT_TRUE(manifest->allDependencies("no such bundle").empty());
}

TEST_F(AssetBundleTest, AssetsLoadByFullOrShortNameAndByType) {
  auto materials = AssetBundle::loadFromFile(workshop_.bundle("materials"));
  EXPECT_EQ(materials->assetNames(),
            (std::vector<std::string>{"Materials/Shared/Stone", "Textures/Shared/Stone"}));
  // Two assets share the short name "Stone": the type tells them apart.
  auto texture = materials->loadAsset("Stone", AssetType::Texture);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->name(), "Textures/Shared/Stone");
  EXPECT_EQ(materials->loadAsset("Materials/Shared/Stone")->type(), AssetType::Material);
  EXPECT_EQ(materials->loadAsset<TextureAsset>("Textures/Shared/Stone"), texture);
  EXPECT_EQ(materials->loadAsset("Stone", AssetType::AudioClip), nullptr);
  EXPECT_EQ(materials->loadAsset("Nothing"), nullptr);
  EXPECT_NE(texture->bytes().find("\"size\""), std::string::npos);
}

TEST_F(AssetBundleTest, TemplatesInstantiateLikeThoseOfTheAssetFolder) {
  auto hero = AssetBundle::loadFromFile(workshop_.bundle("hero"));
  auto prefab = hero->loadAsset<TemplateAsset>("hero_01");
  ASSERT_TRUE(prefab);
  GameObject& a = prefab->instantiate();
  GameObject& b = prefab->instantiate();
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.name(), "hero_01");
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_NEAR(a.transform().position().z, 3.0f, 1e-5f);
  EXPECT_NEAR(a.transform().eulerAngles().y, 90.0f, 1e-3f);
  ASSERT_NE(a.getComponent<Probe>(), nullptr);
  EXPECT_EQ(a.getComponent<Probe>()->label, "hero");
  EXPECT_NE(a.transform().find("Body"), nullptr);
}

TEST_F(AssetBundleTest, AsynchronousOpenCompletesOnTheMainThreadInAFrame) {
  auto request = AssetBundle::loadFromFileAsync(workshop_.bundle("hero"));
  // However fast the worker is, completion waits for the main thread's queue.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(request->isDone());
  EXPECT_TRUE(openNames().empty());
  ASSERT_TRUE(BundleWorkshop::runUntil(engine_, [&] { return request->isDone(); }));
  ASSERT_TRUE(request->assetBundle());
  EXPECT_TRUE(request->error().empty());
  EXPECT_EQ(openNames(), (std::vector<std::string>{"hero"}));

  auto load = request->assetBundle()->loadAssetAsync("hero_01", AssetType::Template);
  EXPECT_FALSE(load->isDone());
  engine_.runFrames(1);
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->asset(), request->assetBundle()->loadAsset("hero_01"));
}

TEST_F(AssetBundleTest, AskingAPendingOpenForItsBundleCompletesItAtOnce) {
  auto request = AssetBundle::loadFromFileAsync(workshop_.bundle("sword"));
  auto bundle = request->assetBundle();
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(request->isDone());
  engine_.runFrames(1);  // the queued completion finds it done and opens nothing more
  EXPECT_EQ(openNames(), (std::vector<std::string>{"sword"}));
}

TEST_F(AssetBundleTest, MissingOrDamagedFilesGiveAnErrorNamingTheFile) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"missing", [] {}, "absent"},
      {"not a zip", [&] { workshop_.overwrite("sword", "just some text, not an archive"); },
       "sword"},
      {"truncated", [&] { workshop_.truncate("hero"); }, "hero"},
      {"member data damaged",
       [&] { workshop_.corruptMember("materials", "Materials/Shared/Stone.json"); }, "materials"},
      {"member fails its checksum", [&] { workshop_.corruptChecksum("sound", "Sound/Swing.json"); },
       "sound"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    std::string file = workshop_.bundle(c.name).string();
    try {
      AssetBundle::loadFromFile(file);
      ADD_FAILURE() << "opened";
    } catch (const BundleError& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    auto request = AssetBundle::loadFromFileAsync(file);
    ASSERT_TRUE(BundleWorkshop::runUntil(engine_, [&] { return request->isDone(); }));
    EXPECT_EQ(request->assetBundle(), nullptr);
    EXPECT_NE(request->error().find(file), std::string::npos) << request->error();
  }
  EXPECT_TRUE(openNames().empty());
}

TEST_F(AssetBundleTest, MemberNamesLeadingOutsideTheBundleAreRefused) {
  const std::string index = R"({ "assets": [] })";
  for (const char* hostile : {"../evil.json", "Prefabs/../../evil.json", "/etc/evil.json"}) {
    SCOPED_TRACE(hostile);
    ASSERT_TRUE(workshop_.packRaw("hostile", {{"AssetBundleIndex.json", index}, {hostile, "{}"}}));
    try {
      AssetBundle::loadFromFile(workshop_.bundle("hostile"));
      ADD_FAILURE() << "opened";
    } catch (const BundleError& e) {
      EXPECT_NE(std::string(e.what()).find("refused"), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(BundleArchive::safeMemberName("Prefabs/hero/hero_01.json"));
  EXPECT_TRUE(BundleArchive::safeMemberName("Prefabs/..hero/a..b.json"));
  for (const char* bad : {"", "..", "a/../b", "a\\..\\b", "C:/evil", "/abs"})
    EXPECT_FALSE(BundleArchive::safeMemberName(bad)) << bad;
}

TEST_F(AssetBundleTest, UnloadKeepsLoadedAssetsAliveAndClosesTheBundle) {
  auto materials = AssetBundle::loadFromFile(workshop_.bundle("materials"));
  auto hero = AssetBundle::loadFromFile(workshop_.bundle("hero"));
  auto texture = materials->loadAsset("Textures/Shared/Stone");
  materials->unload();
  EXPECT_FALSE(materials->loaded());
  EXPECT_EQ(texture->name(), "Textures/Shared/Stone");
  EXPECT_THROW(materials->loadAsset("Textures/Shared/Stone"), BundleError);
  EXPECT_EQ(openNames(), (std::vector<std::string>{"hero"}));
  AssetBundle::unloadAll();
  EXPECT_FALSE(hero->loaded());
  EXPECT_TRUE(openNames().empty());
}
