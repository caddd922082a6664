/*
 * These tests load the game's content tables from JSON texts held in memory and check both the
 * parsed result and the refusals. Every test starts from SmallContent, which lays a few richer
 * tables over the minimal set, and hands it to LoadTables through SourceOf. A load either succeeds
 * as a whole or reports one line naming the table and leaves the catalogue as it was. The last
 * test covers ResourceKey, a separate string helper that needs no content.
 */
#include "game/data/Catalogue.h"
#include "game/data/ResourceKey.h"

#include "tests/game/data/ContentFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The USA levels are listed as 2 then 1 to show that file order is kept, and item 2 has unlocktype
// 0 so that one of the three items is filtered out. Tables not set here keep their minimal text,
// which is why Japan still has one level.
tests::ContentTexts SmallContent() {
    tests::ContentTexts texts = tests::MinimalContent();
    texts["UsaLevelData"] = R"([{"level":2,"map":0,"object":["3_1"]},{"level":1,"map":0,"totalDistance":50.5}])";
    texts["ItemData"] = R"([{"id":1,"name":"cat_1","type":1,"unlocktype":5},)"
                        R"({"id":2,"name":"cat_hidden","type":1,"unlocktype":0},)"
                        R"({"id":3,"name":"boss_2","type":3,"unlocktype":3,"count":500,"fx":2}])";
    texts["EventData"] = R"([{"id":1,"diff":1,"detail":"Collect 100 coins","value":100,"type":1,"reward":50}])";
    texts["BonusLv"] = R"([{"level":1,"object":["1_5"]},{"level":2}])";
    texts["Achievement"] = R"([{"id":9,"eventType":-13,"value":5,"detail":"Watch 5 ads","rewardType":1,"reward":300}])";
    return texts;
}

// This uses EXPECT_TRUE because the fatal ASSERT macros need a function returning void. After a
// failed load the test goes on with an empty catalogue, and the streamed error tells why.
game::Catalogue Loaded(const tests::ContentTexts& texts) {
    game::Catalogue catalogue;
    std::string error;
    EXPECT_TRUE(catalogue.LoadTables(tests::SourceOf(texts), &error)) << error;
    return catalogue;
}

TEST(Catalogue, LoadsEveryTable) {
    game::Catalogue catalogue = Loaded(SmallContent());
    EXPECT_EQ(catalogue.GetLevelCount(game::MapRegion::USA), 2);
    EXPECT_EQ(catalogue.GetLevelCount(game::MapRegion::JAPAN), 1);
    ASSERT_NE(catalogue.RegionLevels(game::MapRegion::JAPAN), nullptr) << "every region has a table";
    std::vector<int> order;
    for (const game::Level& level : *catalogue.RegionLevels(game::MapRegion::USA)) order.push_back(level.level);
    EXPECT_EQ(order, (std::vector<int>{2, 1})) << "levels keep file order";
    // 50.5 has an exact binary form, so comparing the floats for equality is sound here. A value
    // such as 50.1 would compare equal only as a float literal.
    EXPECT_EQ(catalogue.RegionLevels(game::MapRegion::USA)->Find(1)->totalDistance, 50.5f);
    EXPECT_EQ(catalogue.bonusLv.size(), 2u);
    EXPECT_EQ(catalogue.eventsData.at(0).type, game::EventType::CollectionCoin);
    EXPECT_EQ(catalogue.achievements.at(0).eventType, game::AchievementType::WatchAds);
    EXPECT_EQ(catalogue.achievements.at(0).rewardType, game::AchievementRewardType::Coin);
    EXPECT_EQ(catalogue.FindItem(3)->fx, game::VFXType::Trail);
}

TEST(Catalogue, LockedItemsAreNeverFound) {
    const game::Catalogue catalogue = Loaded(SmallContent());
    // Three items are in the text and two remain, so a locked item is left out while loading and
    // not merely hidden by FindItem.
    EXPECT_EQ(catalogue.itemDatas.size(), 2u);
    EXPECT_EQ(catalogue.FindItem(2), nullptr);
}

// Each case replaces or removes one table and expects the exact message, so rewording an error in
// the loader means changing it here too. The messages give the table first, then the key or level
// at fault.
TEST(Catalogue, BadContentIsReportedInOneLineAndLoadsNothing) {
    struct Case {
        const char* table;
        const char* text;  // nullptr: the resource is missing
        const char* error;
    };
    // The limits are tested from outside: -5 and 1e9 fall on either side of [0, 10000], and the
    // France row lists nine placements at 5 where eight is the most. The WinRewardData row covers
    // maps 0 and 1 only, so the missing region named is JAPAN.
    const Case cases[] = {
        {"ItemData", nullptr, "ItemData: not found"},
        {"EventData", R"({"id":1})", "EventData: top level: expected an array, got an object"},
        {"Achievement", R"([{"id":1,"eventType":"WatchAds"}])",
         R"(Achievement: key "[0].eventType": expected an integer, got a string)"},
        {"FranceLevelData", R"([{"level":1},{"level":1}])", "FranceLevelData: level 1 appears twice"},
        {"WinRewardData", R"([{"level":1,"gold":100,"map":0},{"level":1,"gold":100,"map":1}])",
         "WinRewardData: no entry for region JAPAN"},
        // A table is never null, and a region without levels would have its empty street won at once.
        {"ItemData", "null", "ItemData: top level: the document is null"},
        {"UsaLevelData", "null", "UsaLevelData: top level: the document is null"},
        {"JapanLevelData", "[]", "JapanLevelData: no levels"},
        // What no street can hold.
        {"UsaLevelData", R"([{"level":3,"totalDistance":1e9}])",
         "UsaLevelData: level 3: totalDistance 1e+09 is out of range [0, 10000]"},
        {"UsaLevelData", R"([{"level":3,"totalDistance":-5}])",
         "UsaLevelData: level 3: totalDistance -5 is out of range [0, 10000]"},
        {"FranceLevelData", R"([{"level":1,"object":["20000_1"]}])",
         "FranceLevelData: level 1: a placement at 20000, out of range [0, 10000]"},
        {"FranceLevelData",
         R"([{"level":1,"object":["5_1","5_2","5_1","5_1","5_1","5_1","5_1","5_1","5_1"]}])",
         "FranceLevelData: level 1: more than 8 placements at 5"},
        {"JapanLevelData", R"([{"level":1,"enermyDataString":["-1_2_1"]}])",
         "JapanLevelData: level 1: a scan at -1, out of range [0, 10000]"},
        {"JapanLevelData", R"([{"level":1,"enermyDataString":["10_1e9_1"]}])",
         "JapanLevelData: level 1: a scan number 1e+09 out of range [-1000, 1000]"},
        {"BonusLv", R"([{"level":1,"totalDistance":1e7}])",
         "BonusLv: level 1: totalDistance 1e+07 is out of range [0, 10000]"},
        // A null written where a value goes is a fault, not the default.
        {"ItemData", R"([{"id":1,"name":"cat_1","type":null}])",
         R"(ItemData: key "[0].type": null where a value is required)"},
        {"UsaLevelData", R"([{"level":1},null])",
         R"(UsaLevelData: key "[1]": null where a value is required)"},
        // Gold that goes the wrong way: a reward that takes it, a price that pays it.
        {"WinRewardData", R"([{"level":1,"gold":-2301,"map":0},{"level":1,"gold":100,"map":1}])",
         R"(WinRewardData: key "[0].gold": -2301 is below 0)"},
        {"ItemData", R"([{"id":1,"name":"cat_1","type":1,"unlocktype":3,"count":-100}])",
         R"(ItemData: key "[0].count": -100 is below 0)"},
        {"EventData", R"([{"id":1,"reward":-5}])", R"(EventData: key "[0].reward": -5 is below 0)"},
        {"Achievement", R"([{"id":9,"eventType":-13,"value":5,"rewardType":1,"reward":-300}])",
         R"(Achievement: key "[0].reward": -300 is below 0)"},
    };
    for (const Case& c : cases) {
        // The catalogue is filled with good content first and then loaded again from the bad
        // texts. Without that first load, the counts of 2 below could not show that a failed load
        // keeps the old tables.
        game::Catalogue catalogue = Loaded(SmallContent());
        tests::ContentTexts texts = SmallContent();
        // Erasing the entry makes the source return nullopt, which is a different failure from a
        // table whose text is "null" and has its own message.
        if (c.text) {
            texts[c.table] = c.text;
        } else {
            texts.erase(c.table);
        }
        std::string error;
        EXPECT_FALSE(catalogue.LoadTables(tests::SourceOf(texts), &error)) << c.table;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(catalogue.itemDatas.size(), 2u) << "the catalogue in place stays whole: " << c.table;
        EXPECT_EQ(catalogue.GetLevelCount(game::MapRegion::USA), 2);
    }
}

TEST(Catalogue, MalformedJsonNamesTheFileAndPosition) {
    tests::ContentTexts texts = SmallContent();
    // The line break sits before "gold", so the missing value is on the second line and the
    // reported position can be checked.
    texts["WinRewardData"] = "[{\"level\":1,\n\"gold\":}]";
    game::Catalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.LoadTables(tests::SourceOf(texts), &error));
    // Finding the text with rfind at position 0 is a prefix test. Only the start is compared,
    // leaving the parser's own wording free to differ, while the next check still demands a single
    // line.
    EXPECT_EQ(error.rfind("WinRewardData: parse error at line 2", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_TRUE(catalogue.levels.empty());
}

// Each occurrence of the second argument is cut out, wherever it stands: "a_houses_b_houses" loses
// "_houses" twice and becomes "a_b". A key without the text comes back unchanged.
TEST(ResourceKey, DropsEveryOccurrence) {
    EXPECT_EQ(game::ResourceKey("USA_farl_buildings", "_farl_buildings"), "USA");
    EXPECT_EQ(game::ResourceKey("fx_trail_fire", "fx_trail_"), "fire");
    EXPECT_EQ(game::ResourceKey("a_houses_b_houses", "_houses"), "a_b");
    EXPECT_EQ(game::ResourceKey("JAPAN", "_tall_buildings"), "JAPAN");
}

}  // namespace
