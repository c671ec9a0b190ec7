/*
 * Spoils a known good save case by case, writes it encrypted to disk, has ConfigManger read it
 * back and compares the result with the expected save as JSON text. A case pairs two edits of
 * playedSave(): one damages the copy that goes into the file, the other turns a second copy into
 * what must come back. The number of "repaired: " entries in the captured log must match as well,
 * so a silent repair fails too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "game/data/ConfigManger.h"
#include "game/data/UserDataJson.h"
#include "tests/game/data/TempDataFolders.h"

namespace {

using datatest::kSaveKey;
using datatest::TempDataFolders;

// A played save: heroes 1 and 3, swords 1 and 4, maps 1 and 2, hero 3, sword 4
// and map 2 equipped in mode 2.
UserData playedSave() {
  UserData d;
  // Same id that TempDataFolders pins for the device.
  d.strUId = "device-A";
  d.CurHeroID = 3;
  d.CurWeaponID = 4;
  d.CurMapID = 2;
  d.CurModeID = 2;
  d.CurMoney = 1200;
  d.OnHookTime = 1'790'000'000;
  d.HeroDataList = {{1, 4, 0, 1, 2, 0, 0}, {3, 30, 0, 0, 0, 5, 0}};
  d.WeaponDataList = {{1, 2, 1}, {4, 7, 1}};
  d.MapDataList = {{1, 10, 3, 0, 1}, {2, 0, 0, 2, 1}};
  return d;
}

struct Case {
  const char* name;
  void (*spoil)(UserData&);
  void (*repaired)(UserData&);  // the played save as it must read back
  int warnings;
};

const Case kCases[] = {
    {"nothing to repair", [](UserData&) {}, [](UserData&) {}, 0},
    {"a hero the tables lack",
     [](UserData& d) {
       d.HeroDataList.push_back({99999, 1, 0, 0, 0, 0, 0});
     },
     [](UserData&) {}, 1},
    {"the equipped hero is one the tables lack",
     [](UserData& d) {
       // Two warnings: one for the dropped row, one for the equipped id that then points at no
       // owned hero and falls back to 1.
       d.CurHeroID = 99999;
       d.HeroDataList.push_back({99999, 1, 0, 0, 0, 0, 0});
     },
     [](UserData& d) { d.CurHeroID = 1; }, 2},
    {"no hero left: the starting hero is owned and equipped again",
     [](UserData& d) {
       d.CurHeroID = 0;
       d.HeroDataList = {{-4, 1, 0, 0, 0, 0, 0}};
     },
     [](UserData& d) {
       d.CurHeroID = 1;
       d.HeroDataList = {{1, 1, 0, 0, 0, 0, 0}};
     },
     2},
    {"a sword the tables lack, equipped",
     [](UserData& d) {
       d.CurWeaponID = 6;
       d.WeaponDataList.push_back({6, 1, 1});
     },
     [](UserData& d) { d.CurWeaponID = 1; }, 2},
    {"an equipped sword that is not owned", [](UserData& d) { d.CurWeaponID = 5; },
     [](UserData& d) { d.CurWeaponID = 1; }, 1},
    {"maps without a scene, one of them current",
     [](UserData& d) {
       // One bad row goes in front and one at the end, so the good rows must keep their order
       // between them. Two dropped rows and the reset current map make three warnings.
       d.MapDataList.insert(d.MapDataList.begin(), {0, 1, 1, 1, 1});
       d.MapDataList.push_back({9, 0, 0, 0, 1});
       d.CurMapID = 9;
     },
     [](UserData& d) { d.CurMapID = 1; }, 3},
    {"a mode that is none of the three", [](UserData& d) { d.CurModeID = 4; },
     [](UserData& d) { d.CurModeID = 1; }, 1},
    {"a negative balance", [](UserData& d) { d.CurMoney = -50; },
     [](UserData& d) { d.CurMoney = 0; }, 1},
    {"hero levels below 1 and above the ladder",
     [](UserData& d) {
       d.HeroDataList[0].Lv = -3;
       // The expected save leaves this hero at the played level 30, so 99999 has to come down to
       // exactly 30, the top of the ladder.
       d.HeroDataList[1].Lv = 99999;
     },
     [](UserData& d) { d.HeroDataList[0].Lv = 1; }, 2},
    {"a sword level below 1", [](UserData& d) { d.WeaponDataList[1].Lv = 0; },
     [](UserData& d) { d.WeaponDataList[1].Lv = 1; }, 1},
    {"map levels below 0 and above the top",
     [](UserData& d) {
       d.MapDataList[0].CurModeLv_1 = 2'000'000'000;
       d.MapDataList[1].CurModeLv_3 = -1;
     },
     [](UserData& d) { d.MapDataList[1].CurModeLv_3 = 0; }, 2},
};

int count(const std::string& text, const std::string& part) {
  int n = 0;
  // Resumes one character after the last hit, so overlapping matches would count too.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

}  // namespace

// A save naming what the game does not have is mended as it is read, one warning
// each, so the lobby and the run set-up find every row they look up.
TEST(SaveRepair, BadRecordsAreDroppedAndValuesClampedOnReading) {
  TempDataFolders folders;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    UserData spoilt = playedSave();
    c.spoil(spoilt);
    UserData expected = playedSave();
    c.repaired(expected);
    TempDataFolders::write(folders.data() / "sd_acc.txt",
                           ConfigManger::StrEncryption(UserDataJson::toText(spoilt), kSaveKey));

    std::string log;
    // The log keeps a pointer to this local string, so the capture is switched off again before
    // the string goes out of scope.
    engine::Log::setCapture(&log);
    // Drops the manager left by the previous case, so nothing it read earlier can stand in for
    // this file.
    ConfigManger::ResetForTests();
    ConfigManger::Instance().ReadJson("acc");
    engine::Log::setCapture(nullptr);

    EXPECT_EQ(UserDataJson::toText(ConfigManger::Instance().UserData),
              UserDataJson::toText(expected));
    EXPECT_EQ(count(log, "repaired: "), c.warnings) << log;
    EXPECT_EQ(count(log, "damaged"), 0) << "a repaired save is not set aside";
  }
}
