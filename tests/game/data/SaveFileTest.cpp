/*
 * Follows the player's record from ConfigManger through the scrambled file on disk and back,
 * including what happens when that file is missing, damaged or written on another device. Most
 * tests sign in with ReadJson, change UserData, call SaveJson and then read again after dropping
 * the singleton, so that the result can only come from disk. Files are also written or cut by hand
 * to stand for interrupted saves. The rule behind many cases is that a file that cannot be read is
 * moved aside, not deleted, and play goes on from the backup or a fresh record.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Device.h"
#include "engine/platform/DurableFile.h"
#include "game/data/ConfigManger.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataJson.h"
#include "tests/game/data/TempDataFolders.h"

namespace {

using datatest::kSaveKey;
using datatest::TempDataFolders;
namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
 protected:
  // Asks for the instance on every call instead of keeping a reference, because the tests call
  // ResetForTests in between.
  ConfigManger& config() { return ConfigManger::Instance(); }
  fs::path savePath(const std::string& account = "acc") const {
    return folders.data() / ("sd_" + account + ".txt");
  }
  // What ReadJson would find after a restart of the game.
  UserData readBackAfterRestart(const std::string& account = "acc") {
    // Without this reset the values still in memory could hide a save that never reached the disk.
    // The record is returned by value, so the copy stays valid after the next reset.
    ConfigManger::ResetForTests();
    config().ReadJson(account);
    return config().UserData;
  }
  // Uses the key the game reads with, so hand-made text gets past the unscrambling and is judged
  // on its content.
  static std::string scrambled(const std::string& text) {
    return ConfigManger::StrEncryption(text, kSaveKey);
  }
  // A record unlike the fresh one in every field.
  static void makeVeteran(ConfigManger& c) {
    c.UserData.CurMoney = 123456;
    c.UserData.CurHeroID = 3;
    c.UserData.CurModeID = 2;
    c.UserData.ADReceiveTime_2 = 1'790'000'000;
    c.UserData.OnHookTime = 9'000'000'000'000LL;  // needs all 64 bits
    // Hero 3 comes before hero 2 on purpose: the list becomes 1, 3, 2, which would show if saving
    // or loading sorted it.
    c.UnlockHeroData(3);
    c.UnlockHeroData(2);
    c.AddHeroLv(3, 4, 102, 4);
    c.UnlockWeaponData(5);
    c.UnlockWeaponData(2);
    c.UnlockMapData(4);
    // Has to come before SetCurMapLv, which writes to the equipped map; the 7 then lands on map 4
    // rather than map 1.
    c.UserData.CurMapID = 4;
    c.SetCurMapLv(3, 7);
  }

  TempDataFolders folders;
};

TEST_F(SaveFileTest, FirstStartGivesFreshRecordAndWritesNothingUntilSaved) {
  config().ReadJson("acc");
  const UserData& d = config().UserData;
  EXPECT_EQ(d.strUId, "device-A");
  EXPECT_EQ(d.CurMoney, 5000);
  EXPECT_EQ((std::vector<int>{d.CurHeroID, d.CurWeaponID, d.CurMapID, d.CurModeID}),
            (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(d.HeroDataList, (std::vector<HeroData>{{1, 1, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(d.WeaponDataList, (std::vector<WeaponData>{{1, 1, 1}}));
  EXPECT_EQ(d.MapDataList, (std::vector<MapData>{{1, 0, 0, 0, 1}}));
  // Reading alone creates no file; only SaveJson does.
  EXPECT_FALSE(fs::exists(savePath()));

  config().SaveJson();
  EXPECT_TRUE(fs::exists(savePath()));
}

TEST_F(SaveFileTest, SaveThenReadGivesTheSameRecordWithListOrder) {
  config().ReadJson("acc");
  makeVeteran(config());
  const UserData saved = config().UserData;
  config().SaveJson();

  EXPECT_EQ(readBackAfterRestart(), saved);
  EXPECT_EQ(readBackAfterRestart().HeroDataList[1].ID, 3);  // unlock order, not id order
}

TEST_F(SaveFileTest, FileIsScrambledPrettyJsonInFieldOrder) {
  config().ReadJson("acc");
  config().SaveJson();
  std::string text = ConfigManger::ReStrEncryption(TempDataFolders::read(savePath()), kSaveKey);

  EXPECT_NE(text.find('\n'), std::string::npos);
  // Each key must start after the one before it. Starting from 0 works for the first key too,
  // because the opening brace stands ahead of it.
  std::size_t last = 0;
  for (const char* key : {"strUId", "CurHeroID", "CurWeaponID", "CurMapID", "CurModeID", "CurMoney",
                          "ADReceiveTime_1", "ADReceiveTime_2", "ADReceiveTime_3", "OnHookTime",
                          "HeroDataList", "WeaponDataList", "MapDataList"}) {
    std::size_t at = text.find(std::string("\"") + key + "\"");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key << " out of order";
    last = at;
  }
  // The raw bytes must not show a field name, which proves the file was scrambled and not just
  // written as JSON.
  EXPECT_EQ(TempDataFolders::read(savePath()).find("strUId"), std::string::npos);
}

TEST_F(SaveFileTest, AnotherDevicesSaveGivesFreshRecordAndIsOverwrittenAtNextSave) {
  config().ReadJson("acc");
  makeVeteran(config());
  config().SaveJson();
  const std::string deviceAFile = TempDataFolders::read(savePath());

  // The saved record carries strUId "device-A", so under the new identifier it counts as somebody
  // else's and is not loaded.
  engine::Device::overrideUniqueIdentifier("device-B");
  UserData onB = readBackAfterRestart();
  EXPECT_EQ(onB.strUId, "device-B");
  EXPECT_EQ(onB.CurMoney, 5000);
  EXPECT_EQ(TempDataFolders::read(savePath()), deviceAFile);  // untouched by the read

  // Only this save replaces device A's file; from then on the stored identifier matches device B
  // and the record loads.
  config().SaveJson();
  EXPECT_EQ(readBackAfterRestart().strUId, "device-B");
}

TEST_F(SaveFileTest, AbsentMembersReadAsEmptyAndUnknownOnesAreIgnored) {
  const std::string text = R"({
    "strUId": "device-A", "CurMoney": 77, "SomethingNew": [1, 2],
    "MapDataList": [ { "ID": 2, "CurModeLv_2": 3 } ]
  })";
  // The parser by itself fills absent members with zero or an empty list. The starting choices
  // checked further down are added by ReadJson, not here.
  UserData d = UserDataJson::fromText(text);
  EXPECT_EQ(d.CurMoney, 77);
  EXPECT_EQ(d.OnHookTime, 0);
  EXPECT_EQ(d.CurHeroID, 0);
  EXPECT_TRUE(d.HeroDataList.empty());
  EXPECT_EQ(d.MapDataList, (std::vector<MapData>{{2, 0, 3, 0, 0}}));

  // As a save, what it leaves empty and the game cannot play without (an owned,
  // equipped hero and sword, a map, a mode) becomes the starting choice.
  TempDataFolders::write(savePath(), scrambled(text));
  UserData loaded = readBackAfterRestart();
  EXPECT_EQ(loaded.CurMoney, 77);
  EXPECT_EQ(loaded.OnHookTime, 0);
  // The map list is not empty, so it stays as saved with only map 2, although CurMapID goes from 0
  // to 1.
  EXPECT_EQ(loaded.MapDataList, d.MapDataList);
  EXPECT_EQ(
      (std::vector<int>{loaded.CurHeroID, loaded.CurWeaponID, loaded.CurMapID, loaded.CurModeID}),
      (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(loaded.HeroDataList, (std::vector<HeroData>{{1, 1, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(loaded.WeaponDataList, (std::vector<WeaponData>{{1, 1, 1}}));
}

TEST_F(SaveFileTest, ControlBytesAndZeroBytesInTheFileReadBack) {
  // Nine equal digits meet every key position once, so one of them equals its
  // key digit and scrambles to byte 0.
  engine::Device::overrideUniqueIdentifier("000000000");
  config().ReadJson("acc");
  config().SaveJson();
  const std::string bytes = TempDataFolders::read(savePath());
  EXPECT_NE(bytes.find('\0'), std::string::npos);
  EXPECT_EQ(readBackAfterRestart().strUId, "000000000");
}

TEST_F(SaveFileTest, SaveKeepsThePreviousSaveAsBackup) {
  config().ReadJson("acc");
  config().UserData.CurMoney = 1;
  config().SaveJson();
  config().UserData.CurMoney = 2;
  config().SaveJson();

  fs::path backup = savePath().string() + ".bak";
  ASSERT_TRUE(fs::exists(backup));
  // The second save moved the first one into the backup, so the money there is 1 while the save
  // itself holds 2.
  EXPECT_EQ(
      UserDataJson::fromText(ConfigManger::ReStrEncryption(TempDataFolders::read(backup), kSaveKey))
          .CurMoney,
      1);
  // A finished save leaves no temporary file behind in the folder.
  for (const auto& entry : fs::directory_iterator(folders.data()))
    EXPECT_FALSE(engine::DurableFile::isTemporaryName(entry.path())) << entry.path();
}

// A save interrupted at some step: whatever is on disk, the old or the new
// record comes back, never a fresh one.
TEST_F(SaveFileTest, SaveKilledHalfWayReadsTheOldOrTheNewRecord) {
  // Each damage function gets the path of a save holding 2, whose backup holds 1, and leaves the
  // disk as an interruption might. The expected money then tells which of the two files was read.
  struct Case {
    const char* name;
    void (*damage)(const fs::path& save);
    int expectedMoney;  // 1 = old save, 2 = new save
  };
  const Case cases[] = {
      {"half-written temp file beside the new save",
       [](const fs::path& save) {
         std::string bytes = TempDataFolders::read(save);
         TempDataFolders::write(save.string() + ".4242-1.tmp", bytes.substr(0, bytes.size() / 2));
       },
       2},
      {"truncated save with a good backup",
       [](const fs::path& save) {
         std::string bytes = TempDataFolders::read(save);
         TempDataFolders::write(save, bytes.substr(0, bytes.size() / 2));
       },
       1},
      {"empty save with a good backup",
       [](const fs::path& save) { TempDataFolders::write(save, ""); }, 1},
      {"save gone, backup left", [](const fs::path& save) { fs::remove(save); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The address difference is the index of the case, which works because the loop variable is a
    // reference into the array. Each case gets its own account, k0 to k3, so no files carry over
    // from one to the next.
    const std::string account = std::string("k") + std::to_string(&c - cases);
    ConfigManger::ResetForTests();
    config().ReadJson(account);
    config().UserData.CurMoney = 1;
    config().SaveJson();
    config().UserData.CurMoney = 2;
    config().SaveJson();

    c.damage(savePath(account));
    EXPECT_EQ(readBackAfterRestart(account).CurMoney, c.expectedMoney);
    // Saves the recovered record over the damaged files and reads it once more, so recovery has to
    // leave a state that later saves can build on.
    config().SaveJson();  // and saving goes on working
    EXPECT_EQ(readBackAfterRestart(account).CurMoney, c.expectedMoney);
  }
}

TEST_F(SaveFileTest, DamagedSaveIsKeptAsideAndAFreshRecordStarts) {
  // Each entry fails at a different stage. The first is raw bytes, with its length given
  // explicitly; the others unscramble properly and then fail as JSON, as an object, by the type of
  // a member or by a number too large for its field.
  const std::pair<const char*, std::string> damaged[] = {
      {"not UTF-8", std::string("\xff\xfe\x80garbage", 10)},
      {"not JSON", scrambled("{ \"strUId\": \"device-A\", ")},
      {"not an object", scrambled("[1, 2, 3]")},
      {"wrong kind", scrambled(R"({ "strUId": "device-A", "CurMoney": "lots" })")},
      {"list of numbers", scrambled(R"({ "strUId": "device-A", "HeroDataList": [1] })")},
      {"out of range", scrambled(R"({ "strUId": "device-A", "CurMoney": 1e12 })")},
  };
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    const auto& [name, bytes] = damaged[i];
    SCOPED_TRACE(name);
    const std::string account = "d" + std::to_string(i);
    TempDataFolders::write(savePath(account), bytes);
    std::string log;
    engine::Log::setCapture(&log);
    UserData d = readBackAfterRestart(account);
    // The capture points at the local string, so it is switched off before the string goes out of
    // scope and before the checks run.
    engine::Log::setCapture(nullptr);

    EXPECT_EQ(d.CurMoney, 5000);
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(savePath(account)));
    // The file set aside holds exactly the bytes that were found, so nothing of the player's data
    // is lost.
    EXPECT_EQ(TempDataFolders::read(savePath(account).string() + ".damaged-1"), bytes);
  }
}

TEST_F(SaveFileTest, AFolderOrAHugeFileWhereTheSaveBelongsIsSetAsideAndSavingWorks) {
  fs::create_directories(savePath("dir"));
  fs::create_directories(savePath("bak").string() + ".bak");  // where the backup goes
  // One byte above the limit, the smallest size that is refused.
  TempDataFolders::write(savePath("huge"), std::string(SaveFile::kMaxBytes + 1, ' '));
  for (const char* account : {"dir", "bak", "huge"}) {
    SCOPED_TRACE(account);
    std::string log;
    engine::Log::setCapture(&log);
    UserData d = readBackAfterRestart(account);
    engine::Log::setCapture(nullptr);
    EXPECT_EQ(d.CurMoney, 5000);
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    config().UserData.CurMoney = 77;
    config().SaveJson();
    // The first save has no earlier file to keep. The second has to put one at the .bak path,
    // which for account "bak" was a folder at the start; the check at the end expects a regular
    // file there.
    config().SaveJson();  // the second one keeps a backup
    EXPECT_EQ(readBackAfterRestart(account).CurMoney, 77);
  }
  EXPECT_TRUE(fs::is_directory(savePath("dir").string() + ".damaged-1"));
  EXPECT_TRUE(fs::is_regular_file(savePath("bak").string() + ".bak"));
  EXPECT_EQ(fs::file_size(savePath("huge").string() + ".damaged-1"), SaveFile::kMaxBytes + 1);
}

TEST_F(SaveFileTest, DamagedSavesAreNeverOverwrittenOrDeleted) {
  for (int round = 1; round <= 2; ++round) {
    TempDataFolders::write(savePath(), "broken " + std::to_string(round));
    // Each read moves the broken file to the next free number, so the second round yields
    // .damaged-2 and leaves .damaged-1 as it was.
    readBackAfterRestart();
  }
  EXPECT_EQ(TempDataFolders::read(savePath().string() + ".damaged-1"), "broken 1");
  EXPECT_EQ(TempDataFolders::read(savePath().string() + ".damaged-2"), "broken 2");
}

TEST_F(SaveFileTest, AccountIdCannotNameAFileOutsideTheDataFolder) {
  config().ReadJson("../../escape/x");
  config().SaveJson();
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folders.data()))
    files.push_back(entry.path().filename());
  // Each slash becomes %2F while the dots stay, so the whole identifier is one file name inside
  // the folder. Comparing the full listing also shows that a first save leaves no other file
  // there.
  EXPECT_EQ(files, std::vector<fs::path>{"sd_..%2F..%2Fescape%2Fx.txt"});
  EXPECT_EQ(readBackAfterRestart("../../escape/x").strUId, "device-A");
}

TEST_F(SaveFileTest, SaveBeforeSignInGoesToAccountZero) {
  // Nobody has signed in, as ReadJson was not called, so the save goes under account "0".
  config().SaveJson();
  EXPECT_TRUE(fs::exists(savePath("0")));
}

TEST_F(SaveFileTest, KeySettingThatIsNotNineDigitsFailsLoudly) {
  // Too short, nine characters with a letter among them, and one digit too many.
  for (const char* key : {"12345", "58309174a", "5830917460"}) {
    SCOPED_TRACE(key);
    engine::Settings::set("save.key", key);
    ConfigManger::ResetForTests();
    EXPECT_THROW(config().ReadJson("acc"), std::runtime_error);
    EXPECT_THROW(config().SaveJson(), std::runtime_error);
    // Both calls throw before touching the disk, so a wrong key cannot leave a file that the right
    // key could not read.
    EXPECT_TRUE(fs::is_empty(folders.data()));
  }
}

}  // namespace

// The key shapes every save's bytes: a person's settings cannot change it, or
// every save would read as damaged and the player start over.
TEST_F(SaveFileTest, ASaveKeyInTheDataFoldersSettingsIsIgnored) {
  config().ReadJson("acc");
  makeVeteran(config());
  config().SaveJson();
  // A well-formed key, one that is too short, and a number in place of a string: each must be
  // ignored in the same way, with the same log line.
  for (const char* personal :
       {R"({"save.key": "111111111"})", R"({"save.key": "12"})", R"({"save.key": 583091746})"}) {
    SCOPED_TRACE(personal);
    TempDataFolders::write(folders.data() / "settings.json", personal);
    std::string log;
    engine::Log::setCapture(&log);
    // Loads the settings again so that the file just written is taken into account before the save
    // is read.
    engine::Settings::load();
    UserData back = readBackAfterRestart();
    config().SaveJson();
    engine::Log::setCapture(nullptr);

    EXPECT_EQ(back.CurMoney, 123456);
    EXPECT_NE(log.find("setting \"save.key\" in the data folder's settings.json is ignored"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
    // Unscrambles with the game's key, because reading back through ConfigManger would also
    // succeed if both directions had switched to the personal key.
    EXPECT_EQ(UserDataJson::fromText(
                  ConfigManger::ReStrEncryption(TempDataFolders::read(savePath()), kSaveKey))
                  .CurMoney,
              123456)
        << "still written with the game's key";
  }
  // Settings are shared by the whole process, so what was loaded here is dropped before other
  // tests run.
  engine::Settings::clear();
}
