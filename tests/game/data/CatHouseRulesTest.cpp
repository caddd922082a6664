/*
 * These tests pin the rules for a cat's coin drop and for a decoration placed in the room, both
 * answered by DataModel from the entries in the player record. Each case writes a collection
 * straight into the record through EditRecord, makes the call with an explicit time or id, then
 * checks the returned bool and the entry left behind. No table is loaded, so the rules have to
 * work from the record alone. Times are plain seconds passed in by the test, which keeps every
 * case independent of the real clock.
 */
#include "game/data/DataModel.h"
#include "support/RecordEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

using game::DataModel;
using game::ItemStatus;
using game::ItemType;

constexpr std::int64_t NOON = 1'774'000'000;

// A lastDrop of 0 stands for a cat that has not dropped yet. Measured from 0, any present-day time
// is far more than four hours on, so such a cat drops at once.
game::SaveDataItem Entry(std::int32_t id, ItemType type, ItemStatus status, std::int64_t lastDrop = 0) {
    game::SaveDataItem entry;
    entry.id = id;
    entry.name = "item_" + std::to_string(id);
    entry.type = type;
    entry.status = status;
    entry.claimCoinCatTime = lastDrop;
    return entry;
}

// The wait is strict: with a drop at NOON, a claim at NOON + 14400 is refused and one at NOON +
// 14401 pays. Ownership counts from HasUnlocked on, and an entry that is not a PlayerSkin is
// refused whatever its time.
TEST(CatHouseRulesTest, ACatDropsCoinsAtMostOnceEveryFourHours) {
    struct Case {
        const char* name;
        game::SaveDataItem cat;
        std::int64_t now;
        bool drops;
    };
    const Case cases[] = {
        {"never dropped", Entry(101, ItemType::PlayerSkin, ItemStatus::HasUsed), NOON, true},
        {"a second after", Entry(101, ItemType::PlayerSkin, ItemStatus::HasUsed, NOON), NOON + 1, false},
        {"four hours after", Entry(101, ItemType::PlayerSkin, ItemStatus::HasUsed, NOON), NOON + 14400,
         false},
        {"four hours and a second", Entry(101, ItemType::PlayerSkin, ItemStatus::HasUsed, NOON), NOON + 14401,
         true},
        {"the clock went back", Entry(101, ItemType::PlayerSkin, ItemStatus::HasUsed, NOON), NOON - 60,
         false},
        {"dropped under a clock a day ahead",
         Entry(101, ItemType::PlayerSkin, ItemStatus::HasUsed, NOON + 86400), NOON, false},
        {"won, not claimed yet", Entry(101, ItemType::PlayerSkin, ItemStatus::HasUnlocked), NOON, true},
        {"not owned", Entry(101, ItemType::PlayerSkin, ItemStatus::Locked), NOON, false},
        {"no cat", Entry(101, ItemType::Pet, ItemStatus::HasUsed), NOON, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataModel model;
        // Cat 102 is put first so that the cat under test sits at index 1; code that took the
        // first skin it met would change the wrong entry.
        testsupport::EditRecord(model, [&](game::PlayerData& r) {
            r.collections = {Entry(102, ItemType::PlayerSkin, ItemStatus::HasUsed, 7), c.cat};
        });
        EXPECT_EQ(model.ClaimCatCoins(101, c.now), c.drops);
        // The time lands in the record's own entry, and in no other cat's.
        // A time ahead of the clock is brought back to it, so the wait never outlasts four hours.
        EXPECT_EQ(model.Record().collections[1].claimCoinCatTime,
                  c.drops ? c.now : std::min(c.now, c.cat.claimCoinCatTime));
        EXPECT_EQ(model.Record().collections[0].claimCoinCatTime, 7);
    }
}

TEST(CatHouseRulesTest, AfterAClockSetAheadAndBackACatDropsAgainFourHoursOn) {
    DataModel model;
    testsupport::EditRecord(model, [](game::PlayerData& r) {
        r.collections = {Entry(101, ItemType::PlayerSkin, ItemStatus::HasUsed)};
    });
    ASSERT_TRUE(model.ClaimCatCoins(101, NOON + 30 * 86400));
    // This refused claim matters: it pulls the stored time back from thirty days ahead to NOON.
    // The next two calls are measured from there.
    EXPECT_FALSE(model.ClaimCatCoins(101, NOON));
    EXPECT_FALSE(model.ClaimCatCoins(101, NOON + 14400));
    EXPECT_TRUE(model.ClaimCatCoins(101, NOON + 14401));
}

// A refusal must not create an entry as a side effect, or asking about a cat would make it owned.
TEST(CatHouseRulesTest, ACatWithoutAnEntryDropsNothing) {
    DataModel model;
    EXPECT_FALSE(model.ClaimCatCoins(101, NOON));
    EXPECT_TRUE(model.Record().collections.empty());
}

// Only a Deco entry at HasClaim moves to HasUsed, and the result says whether anything changed.
// HasUnlocked is left alone, since placing an item must not skip its claim.
TEST(CatHouseRulesTest, ADecorationInTheRoomCountsAsUsedOnceOwned) {
    struct Case {
        const char* name;
        game::SaveDataItem item;
        bool changes;
        ItemStatus after;
    };
    const Case cases[] = {
        {"new in the collection", Entry(401, ItemType::Deco, ItemStatus::HasClaim), true, ItemStatus::HasUsed},
        {"seen before", Entry(401, ItemType::Deco, ItemStatus::HasUsed), false, ItemStatus::HasUsed},
        {"a login item still to claim", Entry(401, ItemType::Deco, ItemStatus::HasUnlocked), false,
         ItemStatus::HasUnlocked},
        {"a cat skin of that id", Entry(401, ItemType::PlayerSkin, ItemStatus::HasClaim), false, ItemStatus::HasClaim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataModel model;
        testsupport::EditRecord(model, [&](game::PlayerData& r) { r.collections = {c.item}; });
        EXPECT_EQ(model.PlaceDeco(401), c.changes);
        EXPECT_EQ(model.Record().collections[0].status, c.after);
    }
    DataModel empty;
    EXPECT_FALSE(empty.PlaceDeco(401));
}

}  // namespace
