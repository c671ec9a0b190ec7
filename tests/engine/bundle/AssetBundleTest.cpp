/*
 * Builds real bundle archives with BundleWorkshop, opens them through AssetBundle and checks what
 * can be loaded from them and how damage is reported. A blocking open or load throws BundleError,
 * while the asynchronous form finishes with a null result and an error text once engine frames
 * have run. Several tests alter an archive after it is packed, or declare sizes that do not match
 * the data, to reach the limits on inflated size. Open bundles are listed in static state, so the
 * fixture unloads them after each test. Manifest parsing is tested separately, on plain JSON text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleCreateRequest.h"
#include "engine/bundle/AssetBundleRequest.h"
#include "engine/bundle/BundleError.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/RelativeName.h"
#include "engine/bundle/TemplateAsset.h"
#include "engine/json/Json.h"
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
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against bundles
    // that were not built.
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
  // The manifest is itself an asset, stored under a fixed name in the bundle called "Android".
  auto manifest = manifestBundle->loadAsset<BundleManifest>("AssetBundleManifest");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->allAssetBundles(),
            (std::vector<std::string>{"materials", "sword", "hero", "sound"}));
  EXPECT_EQ(manifest->directDependencies("hero"), (std::vector<std::string>{"materials", "sword"}));
  // The complete list puts a bundle after those it needs.
  EXPECT_EQ(manifest->allDependencies("hero"), (std::vector<std::string>{"materials", "sword"}));
  EXPECT_EQ(manifest->allDependencies("sword"), (std::vector<std::string>{"materials"}));
  EXPECT_TRUE(manifest->allDependencies("sound").empty());
  // An unknown bundle gives an empty list and not an error, so a caller cannot tell it from a
  // bundle without dependencies.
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
  // Equal pointers: a repeated load returns the asset already loaded, not a new copy.
  EXPECT_EQ(materials->loadAsset<TextureAsset>("Textures/Shared/Stone"), texture);
  // The short name matches two assets but neither has this type. That is a null result, just like
  // an unknown name, whereas damage throws.
  EXPECT_EQ(materials->loadAsset("Stone", AssetType::AudioClip), nullptr);
  EXPECT_EQ(materials->loadAsset("Nothing"), nullptr);
  EXPECT_NE(texture->bytes().find("\"size\""), std::string::npos);
}

TEST_F(AssetBundleTest, TemplatesInstantiateLikeThoseOfTheAssetFolder) {
  auto hero = AssetBundle::loadFromFile(workshop_.bundle("hero"));
  auto prefab = hero->loadAsset<TemplateAsset>("hero_01");
  ASSERT_TRUE(prefab);
  // Each call builds a separate object tree. Both come from one template, and the name is kept
  // without a suffix.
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

TEST_F(AssetBundleTest, AsynchronousOpenAndLoadCompleteOnTheMainThread) {
  auto request = AssetBundle::loadFromFileAsync(workshop_.bundle("hero"));
  // However fast the worker is, completion waits for the main thread's queue.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // No engine frame has run since the request was made, so it must still be pending even if the
  // worker has finished its part.
  EXPECT_FALSE(request->isDone());
  EXPECT_TRUE(openNames().empty());
  ASSERT_TRUE(BundleWorkshop::runUntil(engine_, [&] { return request->isDone(); }));
  ASSERT_TRUE(request->assetBundle());
  EXPECT_TRUE(request->error().empty());
  EXPECT_EQ(openNames(), (std::vector<std::string>{"hero"}));

  // The member is inflated on a worker too.
  auto load = request->assetBundle()->loadAssetAsync("hero_01", AssetType::Template);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(load->isDone());
  ASSERT_TRUE(BundleWorkshop::runUntil(engine_, [&] { return load->isDone(); }));
  // The blocking load returns the very object that the asynchronous one produced.
  EXPECT_EQ(load->asset(), request->assetBundle()->loadAsset("hero_01"));
}

TEST_F(AssetBundleTest, AskingAPendingOpenForItsBundleCompletesItAtOnce) {
  auto request = AssetBundle::loadFromFileAsync(workshop_.bundle("sword"));
  // Asking for the result of a pending open finishes the work right here, without running a frame.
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
  // The damage functions run inside the loop, just before the file is opened. The first one does
  // nothing, because no bundle named "absent" exists.
  const std::vector<Case> cases = {
      {"missing", [] {}, "absent"},
      {"not a zip", [&] { workshop_.overwrite("sword", "just some text, not an archive"); },
       "sword"},
      {"truncated", [&] { workshop_.truncate("hero"); }, "hero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    std::string file = workshop_.bundle(c.name).string();
    try {
      AssetBundle::loadFromFile(file);
      // ADD_FAILURE does not end the test, so the asynchronous half of the case is still checked.
      ADD_FAILURE() << "opened";
    } catch (const BundleError& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    auto request = AssetBundle::loadFromFileAsync(file);
    ASSERT_TRUE(BundleWorkshop::runUntil(engine_, [&] { return request->isDone(); }));
    EXPECT_EQ(request->assetBundle(), nullptr);
    EXPECT_NE(request->error().find(file), std::string::npos) << request->error();
  }
  // None of the failed opens may leave an entry in the list of loaded bundles.
  EXPECT_TRUE(openNames().empty());
}

// A member is read only when an asset names it, so damage to it shows on that load.
TEST_F(AssetBundleTest, ADamagedMemberFailsTheLoadsOfItsAssetsNamingFileAndMember) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* bundle;
    const char* asset;
    const char* member;
  };
  const std::vector<Case> cases = {
      {"member data damaged",
       [&] { workshop_.corruptMember("materials", "Materials/Shared/Stone.json"); }, "materials",
       "Materials/Shared/Stone", "Materials/Shared/Stone.json"},
      {"member fails its checksum", [&] { workshop_.corruptChecksum("sound", "Sound/Swing.json"); },
       "sound", "Swing", "Sound/Swing.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    // Opening succeeds in spite of the damage, as member data is not read at this point. Only the
    // loads below fail.
    auto bundle = AssetBundle::loadFromFile(workshop_.bundle(c.bundle));
    // True when the message holds both the path of the bundle and the full member name. The second
    // case loads by the short name "Swing", yet the error has to give "Sound/Swing.json".
    auto names = [&](const std::string& error) {
      return error.find(workshop_.bundle(c.bundle).string()) != std::string::npos &&
             error.find(c.member) != std::string::npos;
    };
    try {
      bundle->loadAsset(c.asset);
      ADD_FAILURE() << "loaded";
    } catch (const BundleError& e) {
      EXPECT_TRUE(names(e.what())) << e.what();
    }
    // Repeats the load after the blocking one threw: the failure must be reported again and not
    // leave a half-read asset to be returned.
    auto request = bundle->loadAssetAsync(c.asset);
    ASSERT_TRUE(BundleWorkshop::runUntil(engine_, [&] { return request->isDone(); }));
    EXPECT_EQ(request->asset(), nullptr);
    EXPECT_TRUE(names(request->error())) << request->error();
  }
  // The other asset of the damaged bundle is intact.
  EXPECT_TRUE(
      AssetBundle::loadFromFile(workshop_.bundle("materials"))->loadAsset("Textures/Shared/Stone"));
}

TEST_F(AssetBundleTest, MemberNamesLeadingOutsideTheBundleAreRefused) {
  // A valid, empty index, so the member's name is the only reason left to refuse the archive.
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
  // Only a whole ".." component counts: "..hero" and "a..b" are ordinary names.
  EXPECT_TRUE(staysInsideFolder("Prefabs/hero/hero_01.json"));
  EXPECT_TRUE(staysInsideFolder("Prefabs/..hero/a..b.json"));
  EXPECT_TRUE(staysInsideFolder("hero"));
  // The check looks at the text and does not resolve it, so "a/../b" is refused although it would
  // end up inside. Backslashes and drive prefixes are refused on every platform.
  for (const char* bad :
       {"", "..", "a/../b", "a/..", "a\\..\\b", "a\\b", "C:/evil", "C:evil", "/abs"})
    EXPECT_FALSE(staysInsideFolder(bad)) << bad;
  // The explicit length keeps the zero byte in the string; built from the literal alone it would
  // end after "a".
  EXPECT_FALSE(staysInsideFolder(std::string("a\0b", 3)));
}

namespace {

// The index of a bundle: each asset as (name, member, type).
std::string indexOf(const std::vector<std::array<std::string, 3>>& assets) {
  Json list = Json::array();
  for (const auto& [name, member, type] : assets) {
    Json entry = Json::object();
    entry.set("name", name);
    entry.set("file", member);
    entry.set("type", type);
    list.push(entry);
  }
  Json index = Json::object();
  index.set("assets", list);
  return index.dump();
}

}  // namespace

// Bombs made here: a member that inflates far past its stored size, one that
// declares more than the limit, and one that declares less than it inflates to.
TEST_F(AssetBundleTest, MembersPastTheSizeLimitsAreRefusedNamingBundleAndMember) {
  struct Case {
    const char* what;
    // A Python expression that is evaluated to produce the content. The random ones have a fixed
    // seed and repeat from run to run.
    const char* generated;       // the member's bytes
    std::uint32_t declaredSize;  // patched in when not 0
    bool refusedAtOpen;
  };
  // The first member is 8 MiB of spaces, which deflate shrinks about a thousandfold. The second
  // claims 100 MiB. The third really holds 1 MiB (4 bytes times 2^18) but declares 1000 bytes, so
  // its headers look harmless and only inflating it reveals the excess.
  const std::vector<Case> cases = {
      {"inflates 1000 times its stored size", "b' ' * (8 << 20)", 0, true},
      {"declares past 64 MB", "random.Random(1).randbytes(1 << 20)", 100u << 20, true},
      {"inflates past its declared size", "b'{ } ' * (1 << 18)", 1000, false},
  };
  const std::string member = "Text/Bomb.txt";
  const std::string index =
      indexOf({{"Text/Bomb", member, "TextAsset"}, {"Text/Fine", "Text/Fine.txt", "TextAsset"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(workshop_.pack("bomb",
                               {{"AssetBundleIndex.json", index, ""},
                                {member, "", c.generated},
                                {"Text/Fine.txt", "fine", ""}},
                               true));
    if (c.declaredSize)
      workshop_.setDeclaredSize("bomb", member, c.declaredSize);
    const std::string file = workshop_.bundle("bomb").string();
    // Stays empty when nothing throws, which makes the three searches below fail as well.
    std::string error;
    try {
      auto bundle = AssetBundle::loadFromFile(file);
      EXPECT_FALSE(c.refusedAtOpen) << "opened";
      // Nothing inflated the bomb yet: the other asset loads.
      EXPECT_EQ(bundle->loadAsset("Text/Fine")->bytes(), "fine");
      bundle->loadAsset("Text/Bomb");
      ADD_FAILURE() << "loaded";
    } catch (const BundleError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find(member), std::string::npos) << error;
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    // The next case packs a different archive under the same name, so this one must be closed
    // first.
    AssetBundle::unloadAll();
  }
}

// Members that each pass the ratio but claim stored data they share (so that
// together they claim more than the file holds) inflate to no more than the ratio
// times the file's size.
TEST_F(AssetBundleTest, MembersTogetherInflateToNoMoreThanTheRatioTimesTheFile) {
  std::vector<std::array<std::string, 3>> assets;
  // The index must be the first member but lists the others, so its text stays empty until they
  // are known.
  std::vector<BundleWorkshop::Member> members = {{"AssetBundleIndex.json", "", ""}};
  for (int i = 0; i < 4; ++i) {
    std::string name = "Text/Part" + std::to_string(i);
    assets.push_back({name, name + ".txt", "TextAsset"});
    members.push_back({name + ".txt", "", "b' ' * (8 << 20)"});
  }
  members[0].text = indexOf(assets);
  // Random bytes do not compress, so this brings the file to about 100 KB. That sets the total
  // allowance: enough for two parts of 8 MiB, not for three.
  members.push_back({"Text/Padding.bin", "", "random.Random(3).randbytes(70000)"});
  ASSERT_TRUE(workshop_.pack("overlapping", members, true));
  // Each part really takes only some 8 KB. Claiming 45000 gives a ratio of about 186, which
  // passes, while the four claims add up to 180000 bytes, more than the whole file.
  for (int i = 0; i < 4; ++i)
    workshop_.setStoredSize("overlapping", "Text/Part" + std::to_string(i) + ".txt", 45000);
  auto bundle = AssetBundle::loadFromFile(workshop_.bundle("overlapping"));
  // About 100 KB of file: 20 MB of inflated members at most.
  EXPECT_EQ(bundle->loadAsset("Part0")->bytes().size(), 8u << 20);
  EXPECT_EQ(bundle->loadAsset("Part1")->bytes().size(), 8u << 20);
  try {
    // The first two loads used 16 MiB of the roughly 20 MB allowed; a third would make 24 MiB.
    bundle->loadAsset("Part2");
    ADD_FAILURE() << "loaded";
  } catch (const BundleError& e) {
    EXPECT_NE(std::string(e.what()).find("Text/Part2.txt"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("refused"), std::string::npos) << e.what();
  }
}

// An index that names one member under many names costs that member once.
TEST_F(AssetBundleTest, AssetsPackedFromOneMemberShareItsBytesAndParsedForm) {
  // 2000 names for one text of 2 MiB (2^20 random bytes written as two hex digits each). With a
  // copy per name, the loop below would need about 4 GB.
  std::vector<std::array<std::string, 3>> assets;
  for (int i = 0; i < 2000; ++i)
    assets.push_back({"Text/Big" + std::to_string(i), "Text/Big.txt", "TextAsset"});
  for (int i = 0; i < 200; ++i)
    assets.push_back({"Prefabs/Copy" + std::to_string(i), "Prefabs/One.json", "GameObject"});
  // The same file as a template and as a text: one set of bytes for both.
  assets.push_back({"Text/OneAsText", "Prefabs/One.json", "TextAsset"});
  ASSERT_TRUE(workshop_.pack(
      "amplified",
      {{"AssetBundleIndex.json", indexOf(assets), ""},
       {"Text/Big.txt", "", "random.Random(2).randbytes(1 << 20).hex().encode()"},
       {"Prefabs/One.json", R"({ "name": "One", "components": [ { "type": "Probe" } ] })", ""}},
      true));
  auto bundle = AssetBundle::loadFromFile(workshop_.bundle("amplified"));

  auto first = bundle->loadAsset("Text/Big0");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->bytes().size(), 2u << 20);
  for (int i = 1; i < 2000; ++i) {
    auto asset = bundle->loadAsset("Text/Big" + std::to_string(i));
    ASSERT_TRUE(asset);
    ASSERT_EQ(asset->name(), "Text/Big" + std::to_string(i));
    // Compares addresses, not contents, since equal copies would hide the cost this test is about.
    // The name, in contrast, stays separate for each asset.
    ASSERT_EQ(asset->bytes().data(), first->bytes().data()) << i;
  }
  auto one = bundle->loadAsset<TemplateAsset>("Prefabs/Copy0");
  ASSERT_TRUE(one);
  for (int i = 1; i < 200; ++i) {
    auto copy = bundle->loadAsset<TemplateAsset>("Copy" + std::to_string(i));
    ASSERT_TRUE(copy);
    // The same identity means that the templates share one parsed JSON tree and the member was not
    // parsed again for each name.
    ASSERT_EQ(copy->description().identity(), one->description().identity()) << i;
  }
  EXPECT_EQ(bundle->loadAsset("OneAsText")->bytes().data(), one->bytes().data());
  EXPECT_EQ(one->instantiate().name(), "One");
}

// Every name in a manifest is a file name the bundle folder is joined to.
TEST(BundleManifestTest, NamesLeadingOutsideTheBundleFolderRefuseTheManifest) {
  // `direct` and `all` are pasted between the brackets as they are, so callers pass names already
  // in quotes, or an empty string for an empty list. `name` gets its quotes here.
  auto manifest = [](const std::string& name, const std::string& direct, const std::string& all) {
    return R"({ "bundles": [ { "name": ")" + name + R"(", "dependencies": [)" + direct +
           R"(], "allDependencies": [)" + all + "] } ] }";
  };
  // A forward slash into a subfolder is accepted, and the order of the list is kept.
  auto lists = BundleManifest::parse(manifest("hero", R"("sword")", R"("sub/materials", "sword")"));
  EXPECT_EQ(lists->bundles.at("hero").all, (std::vector<std::string>{"sub/materials", "sword"}));
  // "sub\\\\x" puts two backslashes into the JSON, which parse to one. A single one there would be
  // an invalid escape and fail as a syntax error instead of a refused name.
  for (const char* bad :
       {"../../x", "..", "sub/../../x", "/abs/x", "sub\\\\x", "C:x", "C:/x", ""}) {
    const std::string quoted = std::string("\"") + bad + "\"";
    // Tries the name as the bundle's own, then in both dependency lists, then in the complete list
    // alone, so checking only one of these places would not pass.
    for (const std::string& text :
         {manifest(bad, "", ""), manifest("hero", quoted, quoted), manifest("hero", "", quoted)}) {
      SCOPED_TRACE(text);
      try {
        BundleManifest::parse(text);
        ADD_FAILURE() << "accepted";
      } catch (const JsonError& e) {
        // Looking for "bundle" in the message separates the refusal of a name from a general parse
        // error.
        EXPECT_NE(std::string(e.what()).find("bundle"), std::string::npos) << e.what();
      }
    }
  }
}

TEST_F(AssetBundleTest, UnloadKeepsLoadedAssetsAliveAndClosesTheBundle) {
  auto materials = AssetBundle::loadFromFile(workshop_.bundle("materials"));
  auto hero = AssetBundle::loadFromFile(workshop_.bundle("hero"));
  auto texture = materials->loadAsset("Textures/Shared/Stone");
  materials->unload();
  EXPECT_FALSE(materials->loaded());
  EXPECT_EQ(texture->name(), "Textures/Shared/Stone");
  // Even an asset that was loaded earlier can no longer be requested through a closed bundle; only
  // pointers already handed out remain usable.
  EXPECT_THROW(materials->loadAsset("Textures/Shared/Stone"), BundleError);
  EXPECT_EQ(openNames(), (std::vector<std::string>{"hero"}));
  AssetBundle::unloadAll();
  // Holding a pointer to a bundle does not keep it open: unloadAll closes it and the object stays
  // only to report that.
  EXPECT_FALSE(hero->loaded());
  EXPECT_TRUE(openNames().empty());
}
