/*
 * Loads the four configuration tables from JSON text and checks rows, lookups, number conversion,
 * text forms and the errors for bad input. Most tests go through load() or loadWith(), which feed
 * cfg::Tables from strings in memory. The last two go through ConfigManger and real files instead:
 * one shows that a failed creation leaves no instance behind, the other checks the shipped data
 * against the ids and price order the game relies on.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/assets/Resources.h"
#include "game/data/ConfigManger.h"
#include "game/data/cfg/SerializationError.h"
#include "game/data/cfg/Tables.h"
#include "tests/game/data/TempDataFolders.h"

namespace {

using datatest::TempDataFolders;

// Minimal valid files; a test replaces the one it is about.
std::map<std::string, std::string> validFiles() {
  // One row per table, with ids that the tests below look up: property 201, and 1 in the other
  // three.
  return {
      {"tbgame_tbproperty", R"([{"ID": 201, "Name": "回灵"}])"},
      {"tbgame_tbhero", R"([{"ID": 1, "Name": "甲", "Property": [[101, 1]], "Price": 0}])"},
      {"tbgame_tbweapon", R"([{"ID": 1, "Name": "剑", "Property": [[201, 5]], "Price": 100}])"},
      {"tbgame_tblingmai",
       R"([{"Lv": 1, "Name": "炼气", "Stage": "一层", "Price": 0, "Addition": 0}])"},
  };
}

cfg::Tables load(std::map<std::string, std::string> files) {
  // The loader holds its own copy of the texts. It uses at(), so a table name missing from the map
  // throws instead of parsing an empty text.
  return cfg::Tables(
      [files](const std::string& name) { return engine::Json::parse(files.at(name)); });
}

// Swaps one table's text and keeps the other three valid, so a failure can be put down to the
// given text.
cfg::Tables loadWith(const std::string& file, const std::string& text) {
  auto files = validFiles();
  files[file] = text;
  return load(files);
}

TEST(TablesTest, RowsAreBuiltFromTheirMembers) {
  cfg::Tables t = load(validFiles());
  const auto& hero = t.TbHero().Get(1);
  EXPECT_EQ(hero.Name, "甲");
  EXPECT_EQ(hero.Property, (std::vector<std::vector<int>>{{101, 1}}));
  // Compares addresses: Get and the index operator must hand out the same stored row, not equal
  // copies.
  EXPECT_EQ(&t.TbHero()[1], &hero);
  EXPECT_EQ(t.TbWeapon().Get(1).Price, 100);
  EXPECT_EQ(t.TbLingmai().Get(1).Stage, "一层");
  EXPECT_EQ(t.TbProperty().GetOrDefault(201)->Name, "回灵");
}

TEST(TablesTest, NumbersDropTheirFractionTowardZero) {
  cfg::Tables t = loadWith("tbgame_tbweapon", R"([
    {"ID": 1, "Name": "a", "Property": [[201, 2.9]], "Price": 2.9},
    {"ID": 2, "Name": "b", "Property": [[201, -2.9]], "Price": -2.9}])");
  EXPECT_EQ(t.TbWeapon().Get(1).Price, 2);
  EXPECT_EQ(t.TbWeapon().Get(2).Price, -2);
  // Numbers inside the nested lists follow the same rule. Truncation gives -2 for -2.9, where
  // rounding down would give -3.
  EXPECT_EQ(t.TbWeapon().Get(2).Property[0][1], -2);
}

TEST(TablesTest, ListKeepsFileOrderAndExtraMembersAreIgnored) {
  cfg::Tables t = loadWith("tbgame_tbproperty", R"([
    {"ID": 203, "Name": "c", "Colour": "red"}, {"ID": 101, "Name": "a"}, {"ID": 202, "Name": "b"}])");
  // The ids are out of numeric order on purpose: a list sorted by key would read 101, 202, 203 and
  // fail.
  std::vector<int> ids;
  for (const auto& row : t.TbProperty().DataList())
    ids.push_back(row->ID);
  EXPECT_EQ(ids, (std::vector<int>{203, 101, 202}));
  EXPECT_EQ(t.TbProperty().DataMap().size(), 3u);
}

TEST(TablesTest, EmptyTableHasNoRows) {
  cfg::Tables t = loadWith("tbgame_tbhero", "[]");
  // The two lookups differ on an absent id: Get throws, GetOrDefault returns null, which the
  // caller has to check.
  EXPECT_THROW(t.TbHero().Get(1), std::out_of_range);
  EXPECT_EQ(t.TbHero().GetOrDefault(1), nullptr);
}

TEST(TablesTest, EmptyStatListsLoad) {
  cfg::Tables t = loadWith("tbgame_tbweapon",
                           R"([{"ID": 1, "Name": "a", "Property": [], "Price": 0},
                               {"ID": 2, "Name": "b", "Property": [[]], "Price": 0}])");
  // An empty list means no stat pairs at all, while a list holding an empty list is one pair with
  // no numbers. Code that reads pair[0] must allow for both.
  EXPECT_TRUE(t.TbWeapon().Get(1).Property.empty());
  EXPECT_TRUE(t.TbWeapon().Get(2).Property[0].empty());
}

TEST(TablesTest, BadRowsAndDuplicateKeysFailTheWholeLoad) {
  struct Case {
    const char* file;
    const char* text;
  };
  // Covers text where a number belongs and the reverse, absent members, a boolean id, a flat list
  // where a nested one is needed, and an object in place of the row array. The level 3e10 is a
  // number but exceeds what a 32-bit int holds, about 2.1e9, so it is refused rather than cut.
  const Case serialisation[] = {
      {"tbgame_tbhero", R"([{"ID": 1, "Name": "a", "Property": [], "Price": "100"}])"},
      {"tbgame_tbproperty", R"([{"ID": 1, "Name": 5}])"},
      {"tbgame_tbproperty", R"([{"ID": 1}])"},
      {"tbgame_tbproperty", R"([{"ID": true, "Name": "a"}])"},
      {"tbgame_tbweapon", R"([{"ID": 1, "Name": "a", "Property": [201, 5], "Price": 0}])"},
      {"tbgame_tbweapon", R"([{"ID": 1, "Name": "a", "Property": [["201"]], "Price": 0}])"},
      {"tbgame_tblingmai", R"([{"Lv": 1, "Name": "a", "Stage": "b", "Price": 0}])"},
      {"tbgame_tblingmai",
       R"([{"Lv": 3e10, "Name": "a", "Stage": "b", "Price": 0, "Addition": 0}])"},
      {"tbgame_tblingmai", R"({"Lv": 1})"},
  };
  for (const Case& c : serialisation) {
    SCOPED_TRACE(c.text);
    EXPECT_THROW(loadWith(c.file, c.text), cfg::SerializationError);
  }

  // These rows are well formed on their own; the clash is in the key, so the error type differs
  // from the one above. The differing names and prices do not make the second row acceptable.
  const Case duplicates[] = {
      {"tbgame_tbproperty", R"([{"ID": 1, "Name": "a"}, {"ID": 1, "Name": "b"}])"},
      {"tbgame_tblingmai", R"([{"Lv": 1, "Name": "a", "Stage": "b", "Price": 0, "Addition": 0},
                               {"Lv": 1, "Name": "c", "Stage": "d", "Price": 9, "Addition": 0}])"},
  };
  for (const Case& c : duplicates) {
    SCOPED_TRACE(c.text);
    EXPECT_THROW(loadWith(c.file, c.text), std::invalid_argument);
  }
}

TEST(TablesTest, TextFormsAndTypeIds) {
  cfg::Tables t = loadWith(
      "tbgame_tbhero", R"([{"ID": 2, "Name": "乙", "Property": [[101, 1], [102]], "Price": 50}])");
  // Members end in a comma, the last one included, while list elements are separated without a
  // trailing one.
  EXPECT_EQ(t.TbProperty().Get(201).ToString(), "{ ID:201,Name:回灵,}");
  EXPECT_EQ(t.TbHero().Get(2).ToString(), "{ ID:2,Name:乙,Property:[[101,1],[102]],Price:50,}");
  EXPECT_EQ(t.TbWeapon().Get(1).ToString(), "{ ID:1,Name:剑,Property:[[201,5]],Price:100,}");
  EXPECT_EQ(t.TbLingmai().Get(1).ToString(), "{ Lv:1,Name:炼气,Stage:一层,Price:0,Addition:0,}");
  EXPECT_EQ(t.TbProperty().Get(201).GetTypeId(), 920286339);
  EXPECT_EQ(t.TbHero().Get(2).GetTypeId(), 260042152);
  EXPECT_EQ(t.TbWeapon().Get(1).GetTypeId(), 1221340234);
  EXPECT_EQ(t.TbLingmai().Get(1).GetTypeId(), -1839512271);
}

// Through the manager: resources that fail stop its creation, and the next
// access loads everything again.
TEST(TablesTest, ConfigMangerCreationFailsUntilTheTablesRead) {
  TempDataFolders folders;
  const std::pair<const char*, const char*> broken[] = {
      {"tbgame_tbweapon", "[{\"ID\": 1,"},          // not JSON
      {"tbgame_tblingmai", "[{\"Lv\": \"one\"}]"},  // bad row
  };
  for (const auto& [file, text] : broken) {
    SCOPED_TRACE(file);
    folders.useTables({{file, text}});
    // The two files break at different stages, one in parsing and one in building rows, so no
    // single exception type is named.
    EXPECT_ANY_THROW(ConfigManger::Instance());
    EXPECT_FALSE(ConfigManger::HasInstance());
  }
  // The file left from the last round holds a bad row; removing it turns the failure into a
  // resource that cannot be found.
  std::filesystem::remove(folders.assets() / "GenerateDatas/json/tbgame_tblingmai.json");
  EXPECT_THROW(ConfigManger::Instance(), engine::ResourceError);

  folders.useTables({});
  // No reset is needed before this call, since the failed attempts left no instance.
  EXPECT_EQ(ConfigManger::Instance().Table.TbHero().Get(1).ID, 1);
}

// The shipped files hold what the rest of the game looks up.
TEST(TablesTest, ShippedTablesCoverEveryIdTheGameAsksFor) {
  // No private tables are set here, so the manager reads the shipped ones.
  TempDataFolders folders;
  const cfg::Tables& t = ConfigManger::Instance().Table;
  for (int stat : {101, 102, 103, 104, 201, 202, 203})
    EXPECT_FALSE(t.TbProperty().Get(stat).Name.empty()) << stat;

  bool videoHero = false;
  for (int id = 1; id <= 3; ++id)
    videoHero = videoHero || t.TbHero().Get(id).Price == 0;
  EXPECT_TRUE(videoHero) << "no hero can be unlocked by a video";

  for (int id = 1; id <= 5; ++id) {
    const auto& pair = t.TbWeapon().Get(id).Property.at(0);
    // Stops the test before pair[0] is read from a list that is too short.
    ASSERT_GE(pair.size(), 2u) << id;
    EXPECT_TRUE(pair[0] >= 201 && pair[0] <= 203) << id;
  }

  const auto& ladder = t.TbLingmai().DataList();
  ASSERT_GE(ladder.size(), 2u);
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    // A row's position is its level minus one, with no gaps.
    EXPECT_EQ(ladder[i]->Lv, static_cast<int>(i) + 1);
    // Price comparison starts at the third row, level 3 against level 2; the step from level 1 to
    // 2 is not compared.
    if (i > 1) {
      EXPECT_GT(ladder[i]->Price, ladder[i - 1]->Price) << "level " << i + 1;
    }
  }
}

}  // namespace
