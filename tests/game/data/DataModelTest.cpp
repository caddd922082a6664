/*
 * These tests cover the rules DataModel applies to the player record: gold, levels and regions,
 * items, achievements, events, login days, cooldowns and the endless mode. The fixture loads a
 * small rule set, creates the achievement entries and puts two events in play; a test then sets
 * the record's fields with EditRecord, calls one rule and compares the record. Most rules change
 * gold, counters and collections together, so the checks look at the side effects as well as the
 * result. Tests of login, stored times, endless mode and gifts use a bare model, since they need
 * no tables.
 */
#include "game/data/DataModel.h"

#include "engine/serial/Json.h"
#include "tests/game/data/ContentFixture.h"
#include "support/RecordEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using game::AchievementType;
using game::EventType;
using game::ItemStatus;
using game::MapRegion;

// The sizes are small on purpose: USA has three levels, France two and Japan one, so a test can
// reach a region's end in one step. Changing a level count, a price or an item's count here shifts
// the expected numbers in many tests below.
tests::ContentTexts RulesContent() {
    tests::ContentTexts texts = tests::MinimalContent();
    texts["UsaLevelData"] = R"([{"level":1},{"level":2},{"level":3}])";
    texts["FranceLevelData"] = R"([{"level":1,"map":1},{"level":2,"map":1}])";
    texts["JapanLevelData"] = R"([{"level":1,"map":2}])";
    // Items 10, 11 and 12 are earned by completed levels, with 11 and 12 tied at a count of 2 and
    // the later one listed first. Items 20, 21 and 22 wait for 7, 1 and 3 login days, also out of
    // order, so the tests show that the count decides and not the position.
    texts["ItemData"] = R"([
        {"id":1,"name":"cat_1","type":1,"unlocktype":5},
        {"id":2,"name":"boss_1","type":3,"unlocktype":6},
        {"id":10,"name":"cat_far","type":1,"unlocktype":1,"count":4},
        {"id":11,"name":"cat_near","type":1,"unlocktype":1,"count":2},
        {"id":12,"name":"pet_near","type":5,"unlocktype":1,"count":2},
        {"id":20,"name":"deco_day7","type":4,"unlocktype":2,"count":7},
        {"id":21,"name":"acc_day1","type":2,"unlocktype":2,"count":1,"fx":1},
        {"id":22,"name":"pet_day3","type":5,"unlocktype":2,"count":3},
        {"id":30,"name":"deco_shop","type":4,"unlocktype":3,"count":500},
        {"id":50,"name":"cat_gift","type":1,"unlocktype":4},
        {"id":51,"name":"pet_gift","type":5,"unlocktype":4},
        {"id":40,"name":"cat_locked","type":1,"unlocktype":0,"count":0}])";
    // France has entries for levels 1 and 5 but none for 2, and the USA entries are split by those
    // of France. A lookup must therefore filter by region before it falls back to a last entry.
    texts["WinRewardData"] = R"([
        {"level":1,"gold":100,"map":0},{"level":1,"gold":200,"map":1},{"level":5,"gold":260,"map":1},
        {"level":2,"gold":120,"map":0},{"level":3,"gold":140,"map":0},{"level":1,"gold":300,"map":2}])";
    std::string achievements = "[";
    int id = 1;
    // The type -4 appears twice, giving fifteen achievements of fourteen types. Progress is kept
    // per type, so this pair shows whether a type gets one entry or two.
    for (int type : {0, -1, -2, -3, -4, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13}) {
        if (id > 1) achievements += ',';
        achievements += R"({"id":)" + std::to_string(id++) + R"(,"eventType":)" + std::to_string(type) + R"(,"value":10})";
    }
    texts["Achievement"] = achievements + "]";
    return texts;
}

class DataModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The tables must be loaded first: SetDataAchievement builds one progress entry per type
        // from the achievements just read, and without them every counter lookup would fail.
        // ASSERT stops the setup at once if the content is refused.
        ASSERT_TRUE(model.LoadTables(tests::SourceOf(RulesContent()), &error)) << error;
        model.SetDataAchievement();
        testsupport::EditRecord(model, [&](game::PlayerData& r) {
            r.playerEventDatas = {{EventType::CollectionCoin, 0}, {EventType::UseCoin, 0}};
        });
    }

    // A missing entry is reported as a failure in itself, because a plain -1 would only show up as
    // a puzzling mismatch in the calling test.
    std::int32_t Achievement(AchievementType type) const {
        for (const auto& entry : model.Record().achievementPlayerDataList) {
            if (entry.eventType == type) return entry.value;
        }
        ADD_FAILURE() << "no achievement entry " << static_cast<int>(type);
        return -1;
    }

    // Unlike the achievement lookup, -1 is a valid answer here: it means the event is not in play,
    // which one test expects.
    std::int32_t Event(EventType type) const {
        for (const auto& entry : model.Record().playerEventDatas) {
            if (entry.type == type) return entry.value;
        }
        return -1;
    }

    // The pointer leads into the record's own collection, so it is good only until that collection
    // is changed. Look the entry up again after each call that may add or remove items.
    const game::SaveDataItem* Owned(std::int32_t id) const {
        const auto& owned = model.Record().collections;
        const auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& e) { return e.id == id; });
        return found == owned.end() ? nullptr : &*found;
    }

    std::vector<std::int32_t> OwnedIds() const {
        std::vector<std::int32_t> ids;
        for (const auto& entry : model.Record().collections) ids.push_back(entry.id);
        return ids;
    }

    // The id must be one the catalogue can find. Item 40 is locked and not kept in the catalogue,
    // so passing it would dereference a null pointer.
    game::SaveDataItem Item(std::int32_t id, ItemStatus status) const {
        return game::MakeSaveDataItem(*model.FindItem(id), status);
    }

    game::DataModel model;
};

// The difference between old and new gold decides which counters move. From 100 to 150 adds 50 to
// the collected coins, and from 150 to 120 adds 30 to the spent ones and leaves the collected
// count at 50.
TEST_F(DataModelTest, GoldCountsGainsAndLossesAndNotifiesOnce) {
    int raised = 0;
    model.onGoldChange.AddListener([&] { ++raised; });
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.gold = 100; });

    model.SetGold(150);
    EXPECT_EQ(model.GoldBefore, 100);
    EXPECT_EQ(Achievement(AchievementType::CollectionCoin), 50);
    EXPECT_EQ(Event(EventType::CollectionCoin), 50);
    EXPECT_EQ(Achievement(AchievementType::SpendCoin), 0);
    EXPECT_EQ(raised, 1);

    model.SetGold(120);
    EXPECT_EQ(model.Gold(), 120);
    EXPECT_EQ(model.GoldBefore, 150);
    EXPECT_EQ(Achievement(AchievementType::SpendCoin), 30);
    EXPECT_EQ(Event(EventType::UseCoin), 30);
    EXPECT_EQ(Achievement(AchievementType::CollectionCoin), 50);
    EXPECT_EQ(raised, 2);

    // Setting the same amount moves no counter but still raises the event, so listeners must cope
    // with a call in which nothing changed.
    model.SetGold(120);
    EXPECT_EQ(Achievement(AchievementType::SpendCoin), 30);
    EXPECT_EQ(raised, 3);
}

// Adding 10 to a counter one below the 32-bit maximum stops at the maximum. The second half does
// the same with the difference itself: from the lowest to the highest gold is 4294967295, too
// large for 32 bits, so it has to be computed in a wider type or clamped.
TEST_F(DataModelTest, CountersStopAtTheLargestValueInsteadOfWrapping) {
    testsupport::EditRecord(model, [&](game::PlayerData& r) {
        r.achievementPlayerDataList[0].value = std::numeric_limits<std::int32_t>::max() - 1;
    });
    model.TrackingAchievement(model.Record().achievementPlayerDataList[0].eventType, 10);
    EXPECT_EQ(model.Record().achievementPlayerDataList[0].value, std::numeric_limits<std::int32_t>::max());

    testsupport::EditRecord(model, [&](game::PlayerData& r) {
        r.gold = std::numeric_limits<std::int32_t>::min();
    });
    model.SetGold(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Achievement(AchievementType::CollectionCoin), std::numeric_limits<std::int32_t>::max());
}

TEST_F(DataModelTest, WinningTheCurrentLevelAdvancesItsRegionOnly) {
    struct Case {
        MapRegion map;
        // A pointer to member names the field each region advances, which lets one loop read the
        // right level through the record without a switch.
        std::int32_t game::PlayerData::*level;
        AchievementType counter;
    };
    const Case cases[] = {
        {MapRegion::USA, &game::PlayerData::usaLevel, AchievementType::FinishMapUsa},
        {MapRegion::FRANCE, &game::PlayerData::franceLevel, AchievementType::FinishMapFrance},
        {MapRegion::JAPAN, &game::PlayerData::japanLevel, AchievementType::FinishMapJapan},
    };
    for (const Case& c : cases) {
        model.SetRecord(game::PlayerData());
        // SetRecord replaces the whole record, including the achievement entries, so they have to
        // be created again before a counter can be read.
        model.SetDataAchievement();
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.map = c.map; });
        const std::int32_t completed = model.LevelHasCompeted();

        model.SetCurPlayerLevel(model.CurPlayerLevel() + 1);

        EXPECT_EQ(model.Record().*c.level, 2);
        EXPECT_EQ(model.CurPlayerLevel(), 2);
        EXPECT_EQ(model.LevelHasCompeted(), completed + 1);
        // All three regional counters are checked in each round, which catches a win that is
        // booked to the wrong region as well as one not booked at all.
        for (const Case& other : cases) {
            EXPECT_EQ(Achievement(other.counter), other.map == c.map ? 1 : 0) << static_cast<int>(c.map);
        }
    }
}

// The number 7 matches no region. Reading the unlocked or current level then falls back to the USA
// value of 3, while GetCurLevel gives 0 and the level data is null. Writing has no such fallback:
// setting level 9 must leave the USA level at 3.
TEST_F(DataModelTest, LevelQueriesHandleAValueThatIsNoRegion) {
    const auto unknown = static_cast<MapRegion>(7);
    testsupport::EditRecord(model, [&](game::PlayerData& r) {
        r.usaLevel = 3;
        r.map = unknown;
    });
    EXPECT_EQ(model.GetCurLevel(unknown), 0);
    EXPECT_EQ(model.GetCurLevelUnlock(unknown), 3);
    EXPECT_EQ(model.CurPlayerLevel(), 3);
    EXPECT_EQ(model.GetCurLevelData(), nullptr);
    EXPECT_TRUE(model.NoNewMapYet());
    model.SetCurPlayerLevel(9);
    EXPECT_EQ(model.Record().usaLevel, 3);
}

// The record holds the next level to play, so a region is played through when that number passes
// its last level. France has two levels, so a next level of 3 gives level 2 again and NoNewMapYet
// turns true.
TEST_F(DataModelTest, CurrentLevelDataFallsBackWhenARegionIsPlayedThrough) {
    struct Case {
        MapRegion map;
        std::int32_t next;
        std::int32_t expected;
        bool noNewMap;
    };
    const Case cases[] = {
        {MapRegion::USA, 2, 2, false},
        {MapRegion::FRANCE, 3, 2, true},  // played through: its last level, to replay
        {MapRegion::JAPAN, 2, 1, true},
    };
    for (const Case& c : cases) {
        testsupport::EditRecord(model, [&](game::PlayerData& r) {
            r.map = c.map;
            // All regions get the same number, so only the chosen map can account for the
            // different results.
            r.usaLevel = r.franceLevel = r.japanLevel = c.next;
        });
        const game::Level* level = model.GetCurLevelData();
        ASSERT_NE(level, nullptr) << static_cast<int>(c.map);
        EXPECT_EQ(level->level, c.expected) << static_cast<int>(c.map);
        EXPECT_EQ(level->map, c.map);
        EXPECT_EQ(model.NoNewMapYet(), c.noNewMap) << static_cast<int>(c.map);
    }
}

// Two conditions must hold before the region changes. Level 9 does not exist in France, so nothing
// is returned and USA stays. Japan's level 1 does exist and is returned, but with a next level of
// 2 there is nothing left to play and the region stays too.
TEST_F(DataModelTest, GetLevelSwitchesRegionOnlyWhenThatRegionHasALevelWaiting) {
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.map = MapRegion::USA; });
    EXPECT_EQ(model.GetLevel(9, MapRegion::FRANCE), nullptr);
    EXPECT_EQ(model.Record().map, MapRegion::USA);

    const game::Level* level = model.GetLevel(2, MapRegion::FRANCE);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, 2);
    EXPECT_EQ(model.Record().map, MapRegion::FRANCE);

    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.japanLevel = 2; });
    ASSERT_NE(model.GetLevel(1, MapRegion::JAPAN), nullptr);
    EXPECT_EQ(model.Record().map, MapRegion::FRANCE) << "Japan is played through: the region stays";
}

// This is the lookup to use when the player is not meant to move: it returns the same France level
// as GetLevel but leaves the record's map as it was.
TEST_F(DataModelTest, FindingALevelLeavesTheRegionAlone) {
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.map = MapRegion::USA; });
    const game::Level* level = model.FindLevel(2, MapRegion::FRANCE);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, 2);
    EXPECT_EQ(level->map, MapRegion::FRANCE);
    EXPECT_EQ(model.FindLevel(9, MapRegion::FRANCE), nullptr);
    EXPECT_EQ(model.Record().map, MapRegion::USA);
}

// A win counts as new only if the level is the next one in the record's current region. The reward
// is stored as unclaimed and the purse is left alone until the claim.
TEST_F(DataModelTest, WinningALevelMovesOnOnlyFromTheNextLevelAndPaysHalfForAReplay) {
    // USA has 3 levels paying 100, 120, 140; France 2 paying 200 and 260; Japan 1 paying 300.
    struct Case {
        const char* what;
        MapRegion recordMap;
        std::int32_t next;  ///< the record's next level in the won level's region
        std::int32_t japanAdverts;
        game::BaseLevel won;
        std::int32_t gold;
        bool isNewLevel;
        std::int32_t nextAfter;
        MapRegion recordMapAfter;
    };
    // Half pay shows in two rows: the USA replay gets 50 of 100, and the France level played from
    // USA gets 100 of 200 even though it is France's next level. After a region's last level the
    // map moves on only if the following region is open, so ten adverts lead from France to Japan
    // and nine do not.
    const Case cases[] = {
        {"the next level", MapRegion::USA, 1, 0, {1, MapRegion::USA}, 100, true, 2, MapRegion::USA},
        {"a replay", MapRegion::USA, 3, 0, {1, MapRegion::USA}, 50, false, 3, MapRegion::USA},
        {"the second-to-last level", MapRegion::USA, 2, 10, {2, MapRegion::USA}, 120, true, 3, MapRegion::USA},
        {"the last level, the next region locked", MapRegion::USA, 3, 10, {3, MapRegion::USA}, 140, true, 4,
         MapRegion::USA},
        {"the last level, the next region open", MapRegion::FRANCE, 2, 10, {2, MapRegion::FRANCE}, 260, true, 3,
         MapRegion::JAPAN},
        {"the last level, one advert short", MapRegion::FRANCE, 2, 9, {2, MapRegion::FRANCE}, 260, true, 3,
         MapRegion::FRANCE},
        {"the last region played through", MapRegion::JAPAN, 1, 10, {1, MapRegion::JAPAN}, 300, true, 2,
         MapRegion::JAPAN},
        {"a level outside the record's region", MapRegion::USA, 1, 0, {1, MapRegion::FRANCE}, 100, false, 1,
         MapRegion::USA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.SetRecord(game::PlayerData());
        model.SetDataAchievement();
        testsupport::EditRecord(model, [&](game::PlayerData& r) {
            r.playerEventDatas = {{EventType::LevelCompleted, 0}};
            r.map = c.recordMap;
            r.watchAddsUnlockMapCount = c.japanAdverts;
        });
        // The field is picked by the won level's region and not by the record's map, because the
        // last case has the two differ.
        std::int32_t game::PlayerData::*next = c.won.map == MapRegion::USA      ? &game::PlayerData::usaLevel
                                               : c.won.map == MapRegion::FRANCE ? &game::PlayerData::franceLevel
                                                                                : &game::PlayerData::japanLevel;
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.*next = c.next; });
        // This is asked before WinLevel, which advances the record; afterwards the same question
        // would be about the following level.
        EXPECT_EQ(model.IsNextLevel(c.won), c.isNewLevel);

        const game::DataModel::LevelWin win = model.WinLevel(c.won);

        EXPECT_EQ(win.gold, c.gold);
        EXPECT_EQ(win.isNewLevel, c.isNewLevel);
        EXPECT_EQ(model.Record().*next, c.nextAfter);
        EXPECT_EQ(model.Record().map, c.recordMapAfter);
        EXPECT_EQ(model.Gold(), 0) << "the claim pays the gold";
        EXPECT_EQ(model.Record().unclaimedWinGold, c.gold) << "kept until the claim";
        EXPECT_EQ(Event(EventType::LevelCompleted), c.isNewLevel ? 1 : 0);
        EXPECT_EQ(Achievement(AchievementType::FinishAllLevel), c.isNewLevel ? 1 : 0);
    }
}

// Paying clears the stored amount, so a second call gives 0 and the gold stays at 100.
TEST_F(DataModelTest, AWinLeftUnclaimedIsPaidOnceAndAClaimedOneNever) {
    const game::BaseLevel first{1, MapRegion::USA};
    model.WinLevel(first);
    EXPECT_EQ(model.PayUnclaimedWin(), 100);
    EXPECT_EQ(model.Gold(), 100);
    EXPECT_EQ(model.PayUnclaimedWin(), 0);
    EXPECT_EQ(model.Gold(), 100);

    model.WinLevel({2, MapRegion::USA});
    // SettleWin clears the amount without adding it to the purse. A caller that has handed out the
    // reward itself uses it so that the same win is not paid twice.
    model.SettleWin();
    EXPECT_EQ(model.PayUnclaimedWin(), 0);
    EXPECT_EQ(model.Gold(), 100);
}

// Since usaLevel is the next level, 100 means 99 completed and France stays shut, while 101 opens
// it. The conditions do not mix: ten adverts do not open France, and Japan opens with ten adverts
// even at USA level 1.
TEST_F(DataModelTest, FranceOpensAtAHundredUsaLevelsAndJapanAtTenAdverts) {
    struct Case {
        MapRegion map;
        std::int32_t usaLevel;  ///< the next USA level: one more than those completed
        std::int32_t adverts;
        bool unlocked;
    };
    const Case cases[] = {
        {MapRegion::USA, 1, 0, true},      {MapRegion::FRANCE, 100, 10, false}, {MapRegion::FRANCE, 101, 0, true},
        {MapRegion::JAPAN, 101, 9, false}, {MapRegion::JAPAN, 1, 10, true},     {static_cast<MapRegion>(7), 101, 10, false},
    };
    for (const Case& c : cases) {
        testsupport::EditRecord(model, [&](game::PlayerData& r) {
            r.usaLevel = c.usaLevel;
            r.watchAddsUnlockMapCount = c.adverts;
        });
        EXPECT_EQ(model.IsMapUnlocked(c.map), c.unlocked) << static_cast<int>(c.map) << " " << c.usaLevel << " " << c.adverts;
    }
}

// Adding stops at the largest 32-bit value, so a gain of 50 on top of MOST - 10 ends at MOST. A
// price is paid in full or not at all: 29 against 30 leaves the gold untouched and raises no
// event.
TEST_F(DataModelTest, GoldIsAddedWithinTheRecordsRangeAndSpentOnlyWhenItCovers) {
    constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* what;
        std::int32_t gold;
        std::int32_t change;  ///< added when positive, spent when negative
        bool done;
        std::int32_t after;
    };
    const Case cases[] = {
        {"a gain", 100, 50, true, 150},
        {"a gain past the most a record holds", MOST - 10, 50, true, MOST},
        {"a price covered", 100, -30, true, 70},
        {"a price covered exactly", 30, -30, true, 0},
        {"a price not covered", 29, -30, false, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.gold = c.gold; });
        int raised = 0;
        const auto listener = model.onGoldChange.AddListener([&] { ++raised; });

        // AddGold reports nothing, so done keeps its starting value of true for the gains; only a
        // purchase can be refused.
        bool done = true;
        if (c.change >= 0) {
            model.AddGold(c.change);
        } else {
            done = model.SpendGold(-c.change);
        }

        EXPECT_EQ(done, c.done);
        EXPECT_EQ(model.Gold(), c.after);
        EXPECT_EQ(raised, c.done ? 1 : 0);
        // The listener holds a reference to this round's own counter. It must be removed before
        // the round ends, or the next change of gold would write to a variable that no longer
        // exists.
        model.onGoldChange.RemoveListener(listener);
    }
}

// A street coin feeds two counters at once, so 5 and 3 give 8 in each, and the purse goes from 10
// to 18.
TEST_F(DataModelTest, CoinsOnTheStreetCountAsGoldAndAsRunningCoins) {
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.gold = 10; });
    model.CollectRunCoins(5);
    model.CollectRunCoins(3);
    EXPECT_EQ(model.Gold(), 18);
    EXPECT_EQ(Achievement(AchievementType::CollectionRunningCoin), 8);
    EXPECT_EQ(Achievement(AchievementType::CollectionCoin), 8);
}

// Each type has its own field in the record, and the player skin also stores its effect. A
// decoration has no wearer, so equipping one must leave the record as it was.
TEST_F(DataModelTest, EquippingASkinRemembersItForItsWearerOnly) {
    struct Case {
        game::ItemType type;
        game::VFXType vfx;
        void (*expected)(game::PlayerData&);
    };
    const Case cases[] = {
        {game::ItemType::PlayerSkin, game::VFXType::Trail,
         [](game::PlayerData& r) { r.PLAYER_SKIN = "worn", r.vfxType = game::VFXType::Trail; }},
        {game::ItemType::EnermySkin, game::VFXType::None, [](game::PlayerData& r) { r.ENERMY_HEAD = "worn"; }},
        {game::ItemType::EnermyAcc, game::VFXType::None, [](game::PlayerData& r) { r.ENERMY_ACC = "worn"; }},
        {game::ItemType::Pet, game::VFXType::None, [](game::PlayerData& r) { r.PET_SKIN = "worn"; }},
        {game::ItemType::Deco, game::VFXType::None, [](game::PlayerData&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        model.SetRecord(game::PlayerData());
        game::PlayerData expected = model.Record();
        c.expected(expected);

        model.EquipSkin(c.type, "worn", c.vfx);

        // Comparing the whole record as JSON proves more than reading one field: a write to
        // another wearer's field would make the texts differ.
        EXPECT_EQ(model.PlayerRecordText(), engine::WriteJson(expected));
    }
    model.RemovePet();
    EXPECT_EQ(model.Record().PET_SKIN, "");
}

// Every action is run on one record while a second function describes the expected change on a
// copy. A setter that touched another field or moved a counter would show up in the comparison. An
// unknown region must change nothing, not even the map.
TEST_F(DataModelTest, EachSettingAndMarkChangesItsOwnFieldAndCountsNothing) {
    struct Case {
        const char* what;
        void (*act)(game::DataModel&);
        void (*expected)(game::PlayerData&);
    };
    const Case cases[] = {
        {"music off", [](game::DataModel& m) { m.SetMusic(false); }, [](game::PlayerData& r) { r.music = false; }},
        {"sound off", [](game::DataModel& m) { m.SetSound(false); }, [](game::PlayerData& r) { r.sound = false; }},
        {"vibration off", [](game::DataModel& m) { m.SetVibrations(false); },
         [](game::PlayerData& r) { r.vibrations = false; }},
        {"rated", [](game::DataModel& m) { m.MarkRated(); }, [](game::PlayerData& r) { r.hasRated = true; }},
        {"store advert watched", [](game::DataModel& m) { m.StartStoreAdvertCooldown(1'800'000'000); },
         [](game::PlayerData& r) { r.timeCdWatchAds = 1'800'000'000; }},
        {"put before a France level", [](game::DataModel& m) { m.MovePlayerTo(MapRegion::FRANCE, 7); },
         [](game::PlayerData& r) { r.map = MapRegion::FRANCE, r.franceLevel = 7; }},
        {"put before a Japan level", [](game::DataModel& m) { m.MovePlayerTo(MapRegion::JAPAN, 2); },
         [](game::PlayerData& r) { r.map = MapRegion::JAPAN, r.japanLevel = 2; }},
        {"put in no region", [](game::DataModel& m) { m.MovePlayerTo(static_cast<MapRegion>(7), 2); },
         [](game::PlayerData&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::PlayerData start;
        // The achievement entries and one event are kept in the starting record on purpose. With
        // empty lists there would be nothing to count in, and a setter that wrongly counted
        // progress could pass unnoticed.
        start.achievementPlayerDataList = model.Record().achievementPlayerDataList;
        start.playerEventDatas = {{EventType::LevelCompleted, 0}};
        model.SetRecord(start);
        game::PlayerData expected = start;
        c.expected(expected);

        c.act(model);

        EXPECT_EQ(model.PlayerRecordText(), engine::WriteJson(expected));
    }
}

// A sale takes the price, adds the item at HasUnlocked and moves the counters in one call; a
// refusal leaves gold and collection alone. One row is easy to break: a free item is sold to a
// player with 1 coin but refused to one with an empty purse.
TEST_F(DataModelTest, TheStoreSellsAnItemOnceAndOnlyForGoldThatCoversItsPrice) {
    // deco_shop costs 500; cat_1 costs nothing.
    struct Case {
        const char* what;
        std::int32_t item;
        std::int32_t gold;
        bool owned;
        bool sold;
        std::int32_t goldAfter;
    };
    const Case cases[] = {
        {"the gold covers the price", 30, 600, false, true, 100},
        {"exactly", 30, 500, false, true, 0},
        {"one short", 30, 499, false, false, 499},
        {"owned already", 30, 600, true, false, 600},
        {"free, with gold", 1, 1, false, true, 1},
        {"free, with an empty purse", 1, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const game::ItemData& item = *model.FindItem(c.item);
        testsupport::EditRecord(model, [&](game::PlayerData& r) {
            r.gold = c.gold;
            r.collections.clear();
            if (c.owned) r.collections.push_back(game::MakeSaveDataItem(item, ItemStatus::HasUsed));
            // The counters are set back to zero for each case, so the checks below can expect the
            // exact price and a single item and not a running total.
            for (auto& counter : r.achievementPlayerDataList) counter.value = 0;
        });

        EXPECT_EQ(model.BuyItem(item), c.sold);

        EXPECT_EQ(model.Gold(), c.goldAfter);
        // The size is 1 both after a sale and when the item was owned before, which rules out a
        // second entry for the same id.
        ASSERT_EQ(model.Record().collections.size(), c.sold || c.owned ? 1u : 0u);
        if (!c.sold) continue;
        EXPECT_EQ(Owned(c.item)->status, ItemStatus::HasUnlocked) << "the unlock popup claims it";
        EXPECT_EQ(Owned(c.item)->name, item.name);
        EXPECT_EQ(Achievement(AchievementType::SpendCoin), c.gold - c.goldAfter);
        EXPECT_EQ(Achievement(item.type == game::ItemType::Deco ? AchievementType::CollectionDecor
                                                                : AchievementType::CollectionCatSkin),
                  1);
    }
}

// An item counts as owned from HasUnlocked on, before it is claimed, so a gift won but not yet
// opened is not offered again. The list is asked for anew each time, since it shrinks with every
// gift.
TEST_F(DataModelTest, TheGiftBoxOffersOnlyGiftItemsNotYetOwned) {
    auto ids = [this] {
        std::vector<std::int32_t> found;
        for (const game::ItemData* item : model.GiftBoxItems()) found.push_back(item->id);
        return found;
    };
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{50, 51}));
    EXPECT_FALSE(model.Owns(50));
    model.SaveNewSkin(Item(50, ItemStatus::HasUnlocked));
    EXPECT_TRUE(model.Owns(50));
    EXPECT_EQ(ids(), (std::vector<std::int32_t>{51}));
    model.SaveNewSkin(Item(51, ItemStatus::HasUnlocked));
    EXPECT_TRUE(ids().empty());
}

// The bar restarts only when completed levels equal the item's count. With a count of 2, USA level
// 3 means two completed and stores 2 in curLevelSkin; one completed or three completed leaves it
// at 0.
TEST_F(DataModelTest, TheLevelItemBarStartsOverOnlyWhenTheItemIsReached) {
    struct Case {
        std::int32_t usaLevel;  ///< completed levels + 1
        std::int32_t count;
        std::int32_t curLevelSkin;
    };
    for (const Case& c : {Case{3, 2, 2}, Case{2, 2, 0}, Case{4, 2, 0}}) {
        SCOPED_TRACE(c.usaLevel);
        model.SetRecord(game::PlayerData());
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.usaLevel = c.usaLevel; });
        // The catalogue entry is copied so that its count can be set per case without touching the
        // loaded tables.
        game::ItemData item = *model.FindItem(11);
        item.count = c.count;
        model.RestartLevelItemProgress(item);
        EXPECT_EQ(model.Record().curLevelSkin, c.curLevelSkin);
    }
}

// An exact match on level and region comes first, then the region's last entry. France has no
// entry for level 2 and so pays the 260 of its level 5, and USA level 9 pays the 140 of level 3. A
// region without entries pays 0.
TEST_F(DataModelTest, WinRewardFallsBackToTheRegionsLastEntry) {
    struct Case {
        game::BaseLevel level;
        std::int32_t gold;
    };
    const Case cases[] = {
        {{1, MapRegion::USA}, 100},
        {{3, MapRegion::USA}, 140},
        {{1, MapRegion::FRANCE}, 200},
        {{2, MapRegion::FRANCE}, 260},
        {{9, MapRegion::USA}, 140},
        {{4, MapRegion::JAPAN}, 300},
        {{1, static_cast<MapRegion>(7)}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model.GetWindRewardData(c.level), c.gold) << c.level.level << " of " << static_cast<int>(c.level.map);
    }
}

// Cat and dog skins raise two counters, their own and the shared CollectionSkin; accessories, pets
// and decorations raise one. Going through all six counters shows that the others stay at 0.
TEST_F(DataModelTest, SaveNewSkinCountsEachKindOnce) {
    struct Case {
        game::ItemType type;
        std::vector<AchievementType> counters;
    };
    const std::vector<AchievementType> collectionCounters = {
        AchievementType::CollectionCatSkin, AchievementType::CollectionDogSkin, AchievementType::CollectionDogAcc,
        AchievementType::CollectionPet, AchievementType::CollectionDecor, AchievementType::CollectionSkin};
    const Case cases[] = {
        {game::ItemType::PlayerSkin, {AchievementType::CollectionCatSkin, AchievementType::CollectionSkin}},
        {game::ItemType::EnermyAcc, {AchievementType::CollectionDogAcc}},
        {game::ItemType::EnermySkin, {AchievementType::CollectionDogSkin, AchievementType::CollectionSkin}},
        {game::ItemType::Deco, {AchievementType::CollectionDecor}},
        {game::ItemType::Pet, {AchievementType::CollectionPet}},
    };
    for (const Case& c : cases) {
        model.SetRecord(game::PlayerData());
        model.SetDataAchievement();
        game::SaveDataItem item;
        // Id 77 is not in the catalogue, so saving works from the entry alone and does not look
        // the item up.
        item.SetData(77, "thing", "Thing", ItemStatus::HasClaim, c.type, game::ItemUnlockType::Shop);

        EXPECT_TRUE(model.SaveNewSkin(item));
        // The same id comes back with another status and name to show that the first entry wins.
        // Counters are read only after this second save, so a double count would be seen.
        item.status = ItemStatus::HasUsed;
        item.name = "other";
        EXPECT_FALSE(model.SaveNewSkin(item)) << "an owned id changes nothing";

        ASSERT_EQ(model.Record().collections.size(), 1u);
        EXPECT_EQ(model.Record().collections[0].status, ItemStatus::HasClaim);
        EXPECT_EQ(model.Record().collections[0].name, "thing");
        for (AchievementType counter : collectionCounters) {
            const bool counted = std::find(c.counters.begin(), c.counters.end(), counter) != c.counters.end();
            EXPECT_EQ(Achievement(counter), counted ? 1 : 0)
                << "type " << static_cast<int>(c.type) << " counter " << static_cast<int>(counter);
        }
    }
}

// With five login days the items for day 1 and day 3 are due and the one for day 7 is not. Each
// call grants one item, lowest count first, and skips those owned, so a caller that wants all of
// them repeats the call until it gets null.
TEST_F(DataModelTest, DailyItemsUnlockOneAtATimeByCount) {
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.dayLoginCount = 5; });

    const game::ItemData* first = model.UpdateDailyRewardItem();
    const game::ItemData* second = model.UpdateDailyRewardItem();
    const game::ItemData* third = model.UpdateDailyRewardItem();

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->id, 21);
    EXPECT_EQ(second->id, 22);
    EXPECT_EQ(third, nullptr);
    EXPECT_EQ(OwnedIds(), (std::vector<std::int32_t>{21, 22}));
    EXPECT_EQ(Owned(21)->status, ItemStatus::HasUnlocked);
    EXPECT_EQ(Owned(21)->fx, game::VFXType::None) << "the effect kind is not copied into the entry";
    EXPECT_EQ(Owned(21)->unlocktype, game::ItemUnlockType::DailyLogin);
}

// Items are due once the completed levels reach their count. Items 11 and 12 need two and arrive
// together in one call, as HasUsed, so they ask for no claim; item 10 with its count of 4 becomes
// the next goal.
TEST_F(DataModelTest, LevelItemsUnlockWithCompletedLevels) {
    ASSERT_NE(model.GetCurItemLevel(), nullptr);
    EXPECT_EQ(model.GetCurItemLevel()->id, 11) << "lowest count first, ties in catalogue order";

    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.usaLevel = 3; });  // two levels completed
    model.UpdateLevelUnlockItem();

    EXPECT_EQ(OwnedIds(), (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(Owned(12)->status, ItemStatus::HasUsed);
    EXPECT_EQ(model.GetCurItemLevel()->id, 10);

    testsupport::EditRecord(model, [&](game::PlayerData& r) {
        r.franceLevel = 4;  // five completed: nothing left to earn
    });
    // Completed levels are added up over the regions: two from USA and three from France make
    // five, which covers item 10.
    model.UpdateLevelUnlockItem();
    EXPECT_EQ(model.GetCurItemLevel(), nullptr);
}

// Items 1 and 2, with unlocktype 5 and 6, are the ones a player owns from the start. The second
// call must add nothing, so it can be made on a record that already has them.
TEST_F(DataModelTest, StartingItemsAreGrantedOnceAsClaimed) {
    model.AddStartingItems();
    model.AddStartingItems();
    EXPECT_EQ(OwnedIds(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Owned(1)->status, ItemStatus::HasClaim);
    EXPECT_EQ(Owned(2)->name, "boss_1");
}

TEST_F(DataModelTest, AchievementEntriesAreAddedOncePerTypeKeepingProgress) {
    // This is a reference into the live record, not a copy, so the later checks see the result of
    // the edit and of the second SetDataAchievement.
    const auto& progress = model.Record().achievementPlayerDataList;
    ASSERT_EQ(progress.size(), 14u) << "two achievements share CollectionCoin";
    EXPECT_EQ(progress[0].eventType, AchievementType::FinishAllLevel);
    EXPECT_EQ(progress[13].eventType, AchievementType::WatchAds);

    // One entry is removed and another given progress, as in a record saved before an achievement
    // type was added. The missing type comes back at the end with 0, and the progress and claims
    // of the others are kept.
    testsupport::EditRecord(model, [](game::PlayerData& r) {
        auto& entries = r.achievementPlayerDataList;
        entries.erase(entries.begin() + 1);
        entries[0].value = 6;
        entries[0].achievementHasClaim = {1};
    });
    model.SetDataAchievement();

    ASSERT_EQ(progress.size(), 14u);
    EXPECT_EQ(progress[0].value, 6);
    EXPECT_EQ(progress[0].achievementHasClaim, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(progress.back().eventType, AchievementType::FinishMapUsa);
    EXPECT_EQ(progress.back().value, 0);
}

// Only an event that already has an entry is counted. UseRocket was not put in play by the
// fixture, and tracking it must not create an entry.
TEST_F(DataModelTest, EventsCountOnlyTypesInPlay) {
    model.TrackGameEvent(EventType::UseRocket, 1);
    model.TrackGameEvent(EventType::UseCoin, 4);
    EXPECT_EQ(Event(EventType::UseRocket), -1);
    EXPECT_EQ(Event(EventType::UseCoin), 4);
}

// What counts is a date later than the latest one seen, so moving the clock back and forth gains
// nothing. In the row set back and then right again, 11 March counts once, the return to the 5th
// and the second 11th do not, and the 12th brings the count to 2.
TEST(DataModelLogin, CountsADayOnlyWhenTheDateMovesForward) {
    // The clock is set to each date in turn, from a fresh record; the login days after each.
    struct Case {
        const char* name;
        std::vector<const char*> dates;
        std::vector<std::int32_t> counts;
    };
    const Case cases[] = {
        {"the same day twice", {"2027-03-01", "2027-03-01"}, {0, 0}},
        {"days need not follow", {"2027-03-01", "2027-03-05", "2027-04-30"}, {0, 1, 2}},
        {"five jumps between two days",
         {"2027-03-01", "2027-03-02", "2027-03-01", "2027-03-02", "2027-03-01", "2027-03-02"},
         {0, 1, 1, 1, 1, 1}},
        {"set back, then right again",
         {"2027-03-10", "2027-03-11", "2027-03-05", "2027-03-11", "2027-03-12"},
         {0, 1, 1, 1, 2}},
        {"the same day a year later", {"2026-03-01", "2027-03-01"}, {0, 1}},
        {"a leap year's last day to 1 January", {"2028-12-31", "2029-01-01"}, {0, 1}},
        {"a year back on a later day of the year", {"2027-03-01", "2026-06-01"}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::DataModel model;
        for (std::size_t i = 0; i < c.dates.size(); ++i) {
            // Parse returns an optional that is dereferenced without a check, so a date added to
            // the table has to be a valid one.
            const engine::LocalTime today = *engine::Clock::Parse(std::string(c.dates[i]) + "T12:00:00");
            model.UpdateLoginDay(today);
            EXPECT_EQ(model.Record().dayLoginCount, c.counts[i]) << c.dates[i];
        }
    }
}

// Day 45 of the year is 14 February, since January has 31 days. A record without a full date can
// only compare that number: the same day does not count, the next one raises 3 to 4.
TEST(DataModelLogin, ARecordThatKnowsOnlyTheDayOfTheYearCountsWhenItDiffers) {
    const engine::LocalTime day45 = *engine::Clock::Parse("2027-02-14T09:00:00");
    const engine::LocalTime day46 = *engine::Clock::Parse("2027-02-15T09:00:00");
    for (const auto& [today, counted] : {std::pair{day45, false}, std::pair{day46, true}}) {
        game::DataModel model;
        testsupport::EditRecord(model, [](game::PlayerData& r) {
            r.lastDayLogin = 45;
            r.dayLoginCount = 3;
        });
        EXPECT_EQ(model.UpdateLoginDay(today), counted) << today.dayOfYear;
        EXPECT_EQ(model.Record().dayLoginCount, counted ? 4 : 3);
        // The stored date is the year, month and day written as one number, for example 20270214.
        // It is filled in even when the day was not counted, so later calls can compare full
        // dates.
        EXPECT_EQ(model.Record().lastDateLogin, 20270200 + today.day);
        EXPECT_FALSE(model.UpdateLoginDay(day45)) << "from now on the date decides";
    }
}

// The wait is the cooldown less the time passed: 60 seconds after an advert, 120 of 180 remain. A
// stored time ahead of the clock is set to the present, which limits the wait to one cooldown
// instead of a year.
TEST(DataModelStoredTimes, TheStoreAdvertWaitsItsCooldownAndNeverLonger) {
    constexpr std::int64_t NOW = 1'800'000'000;
    constexpr std::int64_t COOLDOWN = 180;
    struct Case {
        const char* name;
        std::int64_t lastWatched;
        std::int64_t wait;
        std::int64_t storedAfter;
    };
    const Case cases[] = {
        {"never watched", 0, 0, 0},
        {"a minute ago", NOW - 60, 120, NOW - 60},
        {"long ago", NOW - 181, 0, NOW - 181},
        {"the clock went back a minute", NOW + 60, COOLDOWN, NOW},
        {"watched under a clock a year ahead", NOW + 365 * 86400, COOLDOWN, NOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::DataModel model;
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.timeCdWatchAds = c.lastWatched; });
        EXPECT_EQ(model.StoreAdvertWait(NOW, COOLDOWN), c.wait);
        EXPECT_EQ(model.Record().timeCdWatchAds, c.storedAfter);
        // In the cases moved to NOW exactly 180 seconds have passed here, and the wait is already
        // 0. A cat's coins differ, as they need one second more than their interval.
        EXPECT_EQ(model.StoreAdvertWait(NOW + COOLDOWN, COOLDOWN), 0) << "the clock runs on";
    }
}

// The text is taken between loading and counting, the same order the manager keeps on its first
// use. It must therefore hold the untouched defaults, while the model has moved on to day 200,
// which is 19 July in a year without a leap day.
TEST(DataModelLogin, FirstRunStoresTheDefaultsBeforeCountingTheDay) {
    game::DataModel model;
    std::vector<std::string> problems;
    ASSERT_EQ(model.LoadPlayerRecord(std::nullopt, problems), game::DataModel::RecordStatus::FirstRun);
    const std::string stored = model.PlayerRecordText();
    model.UpdateLoginDay(*engine::Clock::Parse("2027-07-19T10:00:00"));

    game::PlayerData first;
    ASSERT_TRUE(engine::ReadJson(stored, first));
    EXPECT_EQ(first.dayLoginCount, -1);
    EXPECT_EQ(first.lastDayLogin, 0);
    EXPECT_EQ(model.Record().dayLoginCount, 0);
    EXPECT_EQ(model.Record().lastDayLogin, 200);
}

// The point lies strictly above the best score, so a best of 10 already aims at 20; 9 still aims
// at 10.
TEST(DataModelEndless, GiftPointIsTheNextMultipleOfTen) {
    game::DataModel model;
    for (const auto& [best, point] : {std::pair{0, 10}, {9, 10}, {10, 20}, {25, 30}}) {
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.besScoreEndlessMode = best; });
        EXPECT_EQ(model.GetGiftPointEndlessMode(), point) << best;
    }
}

// The threshold comes from the best score and not from the score just made. With a best of 27 the
// gift is due at 30, so 30 earns it and 29 earns nothing, yet claiming 29 still raises the best. A
// lower score, such as 5 against 12, leaves the best alone.
TEST(DataModelEndless, TheGiftComesAtTheThresholdAndOnlyAClaimRaisesTheBest) {
    struct Case {
        std::int32_t best, score, gift, bestAfter, nextThreshold;
    };
    for (const Case& c : {Case{27, 30, 300, 30, 40}, Case{27, 29, 0, 29, 30}, Case{0, 0, 0, 0, 10},
                          Case{12, 5, 0, 12, 20}}) {
        SCOPED_TRACE(testing::Message() << "best " << c.best << ", score " << c.score);
        game::DataModel model;
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.besScoreEndlessMode = c.best; });
        EXPECT_EQ(model.EndlessGift(c.score), c.gift);
        // EndlessGift only answers a question, so it can be asked again before the claim. The
        // claim must come after it, because raising the best also raises the threshold.
        EXPECT_EQ(model.Record().besScoreEndlessMode, c.best) << "the gift changes nothing";
        model.ClaimEndlessScore(c.score);
        EXPECT_EQ(model.Record().besScoreEndlessMode, c.bestAfter);
        EXPECT_EQ(model.GetGiftPointEndlessMode(), c.nextThreshold);
    }
}

// Only the level number and the region identify a gift. A full Level with placements and a bare
// BaseLevel with the same two values count as the same one, so the second call adds nothing.
TEST(DataModelGifts, CollectedGiftRemembersLevelAndRegion) {
    game::DataModel model;
    game::Level level;
    level.level = 4;
    level.map = MapRegion::JAPAN;
    level.object = {"1_2"};
    model.AddLevelCollectedGift(level);
    model.AddLevelCollectedGift(game::BaseLevel{4, MapRegion::JAPAN});
    ASSERT_EQ(model.Record().levelCollectedGift.size(), 1u) << "once per level";
    EXPECT_EQ(model.Record().levelCollectedGift[0].level, 4);
    EXPECT_EQ(model.Record().levelCollectedGift[0].map, MapRegion::JAPAN);
    EXPECT_TRUE(model.HasLevelCollectedGift(game::BaseLevel{4, MapRegion::JAPAN})) << "matched by value";
    EXPECT_FALSE(model.HasLevelCollectedGift(game::BaseLevel{4, MapRegion::FRANCE}));
    EXPECT_FALSE(model.HasLevelCollectedGift(game::BaseLevel{3, MapRegion::JAPAN}));
}

// The status only moves forward. UnlockItem adds a missing item at HasUnlocked and leaves an owned
// one as it is; ClaimItem turns HasUnlocked into HasClaim but does not pull an item in use back to
// it.
TEST_F(DataModelTest, AnOfferedItemIsUnlockedThenClaimedAndNeverMovesBack) {
    // Item 11 is offered and opened; the owned items keep their status either way.
    struct Case {
        const char* what;
        std::int32_t id;
        ItemStatus before;  ///< Locked: not in the collection
        ItemStatus offered;
        ItemStatus opened;
    };
    const Case cases[] = {
        {"a new item", 11, ItemStatus::Locked, ItemStatus::HasUnlocked, ItemStatus::HasClaim},
        {"one waiting to be claimed", 11, ItemStatus::HasUnlocked, ItemStatus::HasUnlocked, ItemStatus::HasClaim},
        {"one in use", 11, ItemStatus::HasUsed, ItemStatus::HasUsed, ItemStatus::HasUsed},
    };
    const game::ItemData& item = *model.FindItem(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::EditRecord(model, [&](game::PlayerData& r) {
            r.collections.clear();
            // Locked is used in the table as a sign for no entry at all, so it is not written into
            // the collection.
            if (c.before != ItemStatus::Locked) r.collections.push_back(game::MakeSaveDataItem(item, c.before));
        });
        model.UnlockItem(item);
        ASSERT_EQ(model.Record().collections.size(), 1u);
        EXPECT_EQ(model.Record().collections[0].status, c.offered);
        EXPECT_EQ(model.Record().collections[0].name, "cat_near");
        model.ClaimItem(11);
        EXPECT_EQ(model.Record().collections[0].status, c.opened);
    }
}

TEST_F(DataModelTest, TheCollectionPutsOnOnlyClaimedItemsAndBadgesTheWaitingOnes) {
    // Cat skin 11 in each state, beside a used pet: what wearing it does, whether the random
    // choice may pick it, and whether the cat tab (and the collection) shows a badge.
    struct Case {
        ItemStatus before;  ///< Locked: not in the collection
        bool used;
        ItemStatus after;
        bool wearable;
        bool waiting;
    };
    const Case cases[] = {
        {ItemStatus::Locked, false, ItemStatus::Locked, false, false},
        {ItemStatus::HasUnlocked, false, ItemStatus::HasUnlocked, false, true},
        {ItemStatus::HasClaim, true, ItemStatus::HasUsed, true, true},
        {ItemStatus::HasUsed, true, ItemStatus::HasUsed, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        testsupport::EditRecord(model, [&](game::PlayerData& r) {
            // The used pet is there as a control: it must not be listed among the cat skins, and
            // it must not raise a badge for its own tab or for the collection.
            r.collections = {Item(12, ItemStatus::HasUsed)};
            if (c.before != ItemStatus::Locked) r.collections.push_back(Item(11, c.before));
        });

        EXPECT_EQ(model.WearableItems(game::ItemType::PlayerSkin).size(), c.wearable ? 1u : 0u);
        EXPECT_EQ(model.IsItemWaiting(game::ItemType::PlayerSkin), c.waiting);
        EXPECT_EQ(model.IsCollectionWaiting(), c.waiting);
        EXPECT_FALSE(model.IsItemWaiting(game::ItemType::Pet));

        // UseItem succeeds for HasClaim and HasUsed and refuses the rest. An item still at
        // HasUnlocked has to be claimed first, so its badge stays after the refused attempt.
        EXPECT_EQ(model.UseItem(11), c.used);
        const game::SaveDataItem* entry = Owned(11);
        // An item that is not owned has no entry, so the null pointer is read as Locked to match
        // the table.
        EXPECT_EQ(entry ? entry->status : ItemStatus::Locked, c.after);
        EXPECT_EQ(model.IsItemWaiting(game::ItemType::PlayerSkin), c.waiting && !c.used) << "a worn item is seen";
    }
}

// Whether an item is worn is decided by comparing its name with the field for its type, not by its
// status in the collection, which stays empty in this test.
TEST_F(DataModelTest, AnItemIsWornOnlyWhileItsWearerHasItOn) {
    struct Case {
        std::int32_t id;
        void (*putOn)(game::PlayerData&);
    };
    const Case cases[] = {
        {11, [](game::PlayerData& r) { r.PLAYER_SKIN = "cat_near"; }},
        {2, [](game::PlayerData& r) { r.ENERMY_HEAD = "boss_1"; }},
        {21, [](game::PlayerData& r) { r.ENERMY_ACC = "acc_day1"; }},
        {12, [](game::PlayerData& r) { r.PET_SKIN = "pet_near"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const game::ItemData& item = *model.FindItem(c.id);
        game::PlayerData record;
        // The head is set to another name first, so that item 2, called boss_1, is certain to
        // start out unworn.
        record.ENERMY_HEAD = "boss_2";
        model.SetRecord(record);
        EXPECT_FALSE(model.IsWorn(item));
        testsupport::EditRecord(model, c.putOn);
        EXPECT_TRUE(model.IsWorn(item));
    }
    // The loop replaces the record on each round, so the pet is put on again here before its
    // removal is checked.
    testsupport::EditRecord(model, [&](game::PlayerData& r) { r.PET_SKIN = "pet_near"; });
    model.RemovePet();
    EXPECT_FALSE(model.IsWorn(*model.FindItem(12)));
    EXPECT_FALSE(model.IsWorn(*model.FindItem(20))) << "a decoration is worn by nobody";
}

}  // namespace
