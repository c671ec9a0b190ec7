/*
 * Pins down the rules by which ConfigManger changes and reads the player's record: levels, unlocks
 * and the stat bonus for a run. Each test starts from the fresh record, which owns hero 1, sword 1
 * and map 1, and then checks both return values and the raw lists in UserData. RunBonusTest adds
 * its own sword table, so the expected sums can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "game/data/ConfigManger.h"
#include "tests/game/data/TempDataFolders.h"

namespace {

using datatest::TempDataFolders;

class RulesTest : public ::testing::Test {
 protected:
  // A signed-in player on a fresh save.
  ConfigManger& freshPlayer() {
    ConfigManger& c = ConfigManger::Instance();
    c.ReadJson("acc");
    return c;
  }

  TempDataFolders folders;
};

TEST_F(RulesTest, CurrentMapLevelPerMode) {
  ConfigManger& c = freshPlayer();
  EXPECT_EQ(c.GetCurMapLv(1), 0);
  c.SetCurMapLv(1, 1);
  c.SetCurMapLv(2, 4);
  c.SetCurMapLv(3, 12);  // no cap here
  c.SetCurMapLv(4, 5);   // not a mode: nothing
  EXPECT_EQ(c.GetCurMapLv(1), 1);
  EXPECT_EQ(c.GetCurMapLv(2), 4);
  EXPECT_EQ(c.GetCurMapLv(3), 12);
  EXPECT_EQ(c.GetCurMapLv(4), 1);
  EXPECT_EQ(c.GetCurMapLv(0), 1);

  // With an unowned map equipped, reading gives 1 and writing does nothing: the 3 set below does
  // not appear, and map 1 keeps its levels 1, 4 and 12.
  c.UserData.CurMapID = 6;  // not owned
  EXPECT_EQ(c.GetCurMapLv(1), 1);
  c.SetCurMapLv(1, 3);
  EXPECT_EQ(c.UserData.MapDataList, (std::vector<MapData>{{1, 1, 4, 12, 1}}));
}

TEST_F(RulesTest, HeroLevelAndStatRaise) {
  ConfigManger& c = freshPlayer();
  c.AddHeroLv(1, 1, 103, 1);
  EXPECT_EQ(c.GetHeroData(1)->Lv, 2);
  EXPECT_EQ(c.GetHeroData(1)->Property_3, 1);
  EXPECT_EQ(c.GetCurProperty().at(103), 1.0f);

  c.AddHeroLv(1, 1, 105, 1);  // unknown stat: level only
  // The sixth value is Property_3, still 1 from the first call. Stat 105 matches no property, so
  // only the level moved, from 2 to 3.
  EXPECT_EQ(*c.GetHeroData(1), (HeroData{1, 3, 0, 0, 0, 1, 0}));

  c.AddHeroLv(2, 1, 101, 1);  // not owned: nothing
  EXPECT_EQ(c.GetHeroData(2), nullptr);
  EXPECT_EQ(c.UserData.HeroDataList.size(), 1u);
}

TEST_F(RulesTest, DuplicateUnlockAppendsAndLookupsFindTheFirst) {
  ConfigManger& c = freshPlayer();
  c.UnlockWeaponData(2);
  c.UnlockWeaponData(2);
  // Raises only the first entry with ID 2, which goes to level 2 while its duplicate stays at 1.
  c.AddWeaponLv(2, 1);
  EXPECT_EQ(c.UserData.WeaponDataList, (std::vector<WeaponData>{{1, 1, 1}, {2, 2, 1}, {2, 1, 1}}));
  EXPECT_EQ(c.GetWeaponLv(2), 2);

  c.UnlockHeroData(3);
  c.UnlockHeroData(3);
  EXPECT_EQ(c.UserData.HeroDataList.back(), (HeroData{3, 1, 0, 0, 0, 0, 0}));
  // Compares addresses: GetHeroData returns a pointer into the list itself, here to the first of
  // the two entries for hero 3. An unlock that grows the vector can leave such a pointer dangling.
  EXPECT_EQ(c.GetHeroData(3), &c.UserData.HeroDataList[1]);

  c.UnlockMapData(2);
  EXPECT_TRUE(c.IsUnlockMap(2));
  EXPECT_EQ(c.UserData.MapDataList.back(), (MapData{2, 0, 0, 0, 1}));
}

TEST_F(RulesTest, NotOwnedIdsReadAsLevelOneAndChangeNothing) {
  ConfigManger& c = freshPlayer();
  const UserData before = c.UserData;
  EXPECT_EQ(c.GetWeaponLv(9), 1);
  EXPECT_EQ(c.GetHeroLv(9), 1);
  EXPECT_FALSE(c.IsUnlockWeapon(9));
  EXPECT_FALSE(c.IsUnlockHero(9));
  EXPECT_FALSE(c.IsUnlockMap(9));
  c.AddWeaponLv(9, 1);
  EXPECT_EQ(c.UserData, before);
}

// Swords with hand-made first stat pairs; hero 1 is owned at the fresh save.
class RunBonusTest : public RulesTest {
 protected:
  void SetUp() override {
    folders.useTables({{"tbgame_tbweapon", R"([
      {"ID": 1, "Name": "a", "Property": [[201, 5], [202, 9]], "Price": 0},
      {"ID": 2, "Name": "b", "Property": [[101, 10]], "Price": 0},
      {"ID": 3, "Name": "c", "Property": [[301, 4]], "Price": 0},
      {"ID": 4, "Name": "d", "Property": [], "Price": 0},
      {"ID": 5, "Name": "e", "Property": [[202]], "Price": 0}
    ])"}});
  }
  std::map<int, float> bonusWith(int swordID, int swordLv) {
    ConfigManger& c = freshPlayer();
    c.UserData.CurWeaponID = swordID;
    // Level 0 means equipped but not owned. Otherwise the unlock gives level 1 and the rest is
    // added, so 2 becomes 1 + 1.
    if (swordLv > 0) {
      c.UnlockWeaponData(swordID);
      c.AddWeaponLv(swordID, swordLv - 1);
    }
    return c.GetCurProperty();
  }
};

TEST_F(RunBonusTest, SwordPairSetsItsStatToLevelPlusBase) {
  ConfigManger& c = freshPlayer();
  c.GetHeroData(1)->Property_1 = 7;
  c.AddWeaponLv(1, 2);  // sword 1 is owned from the start: now level 3
  // 201 is level 3 + base 5 = 8. Only the sword's first pair counts, so 202 stays 0 despite its 9,
  // and 101 carries the hero's own 7.
  EXPECT_EQ(
      c.GetCurProperty(),
      (std::map<int, float>{{101, 7}, {102, 0}, {103, 0}, {104, 0}, {201, 8}, {202, 0}, {203, 0}}));
}

TEST_F(RunBonusTest, PairNamingAHeroStatReplacesTheHeroValue) {
  // Level 1 + base 10 = 11.
  EXPECT_EQ(bonusWith(2, 1).at(101), 11.0f);
}

TEST_F(RunBonusTest, NotOwnedSwordCountsAsLevelOne) {
  EXPECT_EQ(bonusWith(2, 0).at(101), 11.0f);
}

TEST_F(RunBonusTest, PairOutsideTheSevenStatsIsAnEighthEntry) {
  std::map<int, float> bonus = bonusWith(3, 2);
  EXPECT_EQ(bonus.size(), 8u);
  // Level 2 + base 4 = 6, under a key that the seven fixed stats do not include.
  EXPECT_EQ(bonus.at(301), 6.0f);
}

TEST_F(RunBonusTest, BrokenPreconditionsFail) {
  EXPECT_THROW(bonusWith(4, 1), std::runtime_error);  // no pair at all
  EXPECT_THROW(bonusWith(5, 1), std::runtime_error);  // half a pair
  EXPECT_THROW(bonusWith(6, 0), std::out_of_range);   // no such sword
  ConfigManger& c = freshPlayer();
  c.UserData.CurHeroID = 2;  // equipped but not owned
  EXPECT_THROW(c.GetCurProperty(), std::runtime_error);
}

}  // namespace
