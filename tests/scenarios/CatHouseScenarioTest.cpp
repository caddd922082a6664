/*
 * Drives the cat house through scripts that start at a given wall-clock time, then compares the
 * gold and the collection entries in the records the game prints. WriteRecord, where a test needs
 * a prepared state, must come before Play; without it the game begins with nothing stored. The
 * data folder lasts for a whole test, so a second Play picks up what the first one saved, which is
 * how restarts are tried. Entry and Owned are the reading and the writing side of the same
 * collection entries.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ContentFolder.h"
#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// The cat house on the game binary: coin drops over hours of the wall clock and across
/// restarts, a crowded room, the decoration catalogue and the decorations in the room.
class CatHouseScenarioTest : public ::testing::Test {
protected:
    /// Plays `script` on the stored record (a fresh install when none was written) from `clock`.
    testsupport::GameRun Play(const std::string& clock, const std::string& script) {
        // Creates the folder itself because a test may play without calling WriteRecord. `clock`
        // is only the starting time; scripts move it on with their own `clock +seconds`.
        fs::create_directories(data);
        return testsupport::RunGameBinary("--headless --seed 7 --clock " + clock + " --data-dir " + data.string() +
                                          " --script " + folder.Write("run.txt", script).string());
    }
    // Replaces the whole store, and nests the record as a string under the PlayerData key, which
    // is why it is dumped twice.
    void WriteRecord(const nlohmann::json& record) {
        fs::create_directories(data);
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
    }
    /// The collection entry of item `id` in `record`.
    static nlohmann::json Entry(const nlohmann::json& record, int id) {
        // A linear search that takes the first entry with the id. The record must have a
        // collections key, as a const lookup cannot add one.
        for (const auto& entry : record["collections"]) {
            if (entry["id"] == id) return entry;
        }
        // No match gives a null value, so a missing item fails the comparison or the conversion
        // that follows instead of passing for an entry.
        return {};
    }
    // The tests use status 2 for an item owned but not yet seen and 3 for one in use. Ids run by
    // kind: 101 for cat_1, 301 for boss_1 and 401 for deco_1.
    static nlohmann::json Owned(int id, const std::string& name, int type, int unlocktype, int status) {
        return {{"id", id}, {"name", name}, {"type", type}, {"unlocktype", unlocktype}, {"status", status}};
    }

    tiptoe_test::TempFolder folder;
    fs::path data = folder.Path() / "data";
};

// Leaves the script in the open cat house, where the next command may tap a cat or the decoration
// button.
constexpr const char* HOUSE =
    "wait-until homeScreenPanel/startBtn active 15\n"
    "click catHouseBtn\n"
    "wait 1\n";
/// A tap on the tabby, which cries every time, then time for its coins to land and be counted.
constexpr const char* TAP_TABBY =
    "click catHousePanel/cat_1\n"
    "wait 0.1\n"
    "expect catHousePanel/cat_1 playing\n"
    "wait 3\n"
    "record\n";

TEST_F(CatHouseScenarioTest, ATappedCatDropsCoinsOnceEveryFourHoursAlsoAcrossRestarts) {
    // Four hours are 14400 s and each tap block waits about 3.1 s. The third tap therefore comes
    // some 6.2 + 14390 = 14396 s after the first, too early, and the fourth about 23 s later, at
    // 14419 s, in time for a new drop.
    testsupport::GameRun first = Play("2026-03-01T10:00:00", std::string(HOUSE) + TAP_TABBY + TAP_TABBY +
                                                                 "clock +14390\n" + TAP_TABBY +
                                                                 "clock +20\n" + TAP_TABBY + "quit\n");
    ASSERT_EQ(first.status, 0) << first.output;
    std::vector<nlohmann::json> records = testsupport::PrintedRecords(first.output);
    ASSERT_EQ(records.size(), 4u) << first.output;
    const int dropped = records[0]["gold"];
    EXPECT_GE(dropped, 1);
    EXPECT_LE(dropped, 5);
    const std::int64_t firstDrop = Entry(records[0], 101)["claimCoinCatTime"];
    EXPECT_GT(firstDrop, 0);
    EXPECT_EQ(records[1]["gold"], dropped) << "a second tap within four hours pays nothing";
    EXPECT_EQ(Entry(records[1], 101)["claimCoinCatTime"], firstDrop);
    EXPECT_EQ(records[2]["gold"], dropped) << "still a few seconds short of four hours";
    const int afterFourHours = records[3]["gold"];
    EXPECT_GE(afterFourHours - dropped, 1);
    EXPECT_LE(afterFourHours - dropped, 5);
    const std::int64_t secondDrop = Entry(records[3], 101)["claimCoinCatTime"];
    // One second above 14400, so the drop must come after the full four hours, not just at their
    // end.
    EXPECT_GE(secondDrop - firstDrop, 14401);

    // The next start, two hours on, finds the drop in the stored record; four hours after the
    // second drop the cat drops again.
    testsupport::GameRun later = Play("2026-03-01T16:00:00", std::string(HOUSE) + TAP_TABBY + "quit\n");
    ASSERT_EQ(later.status, 0) << later.output;
    nlohmann::json restarted = testsupport::PrintedRecord(later.output);
    // The second drop fell shortly after 14:00, so at 16:00 the wait is only half over; gold and
    // drop time must both come back as the first process saved them.
    EXPECT_EQ(restarted["gold"], afterFourHours);
    EXPECT_EQ(Entry(restarted, 101)["claimCoinCatTime"], secondDrop);
    testsupport::GameRun nextDay = Play("2026-03-02T10:00:00", std::string(HOUSE) + TAP_TABBY + "quit\n");
    ASSERT_EQ(nextDay.status, 0) << nextDay.output;
    nlohmann::json paid = testsupport::PrintedRecord(nextDay.output);
    EXPECT_GT(paid["gold"].get<int>(), afterFourHours);
    EXPECT_GT(Entry(paid, 101)["claimCoinCatTime"].get<std::int64_t>(), secondDrop);
}

TEST_F(CatHouseScenarioTest, CatsBeyondTheRoomsPlacesStillComeHome) {
    nlohmann::json cats = nlohmann::json::array();
    for (int n = 1; n <= 14; ++n) cats.push_back(Owned(100 + n, "cat_" + std::to_string(n), 1, 3, 3));
    WriteRecord({{"collections", cats}});
    std::string script = std::string(HOUSE);
    for (int n = 1; n <= 14; ++n) script += "expect catHousePanel/cat_" + std::to_string(n) + " active\n";
    testsupport::GameRun run = Play("2026-03-01T10:00:00", script + "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // The shipped room has places for eleven: the last three crowd onto the floor, the area
    // with the most room per cat.
    size_t crowded = 0;
    const std::string line = "every walking area is full, a cat joins floor";
    // `at` is moved one past each match so that the next search does not find it again.
    for (size_t at = 0; (at = run.output.find(line, at)) != std::string::npos; ++at) ++crowded;
    EXPECT_EQ(crowded, 3u) << run.output;
}

// Both prefixes end in a slash for a child's name to follow; the tests cut it off with substr
// where they mean the popup itself.
constexpr const char* CATALOGUE = "decoCollectionPopup/targetFx/decoBtnTrf/";
constexpr const char* INFO = "decoCollectionPopup/targetFx/infoItemPopup/";

TEST_F(CatHouseScenarioTest, OnlyLockedDecorationsOpenTheirDetailsWhichLeadToTheStoreOrTheTrophies) {
    WriteRecord({{"collections", {Owned(401, "deco_1", 4, 3, 2)}}});
    const std::string catalogue = CATALOGUE, info = INFO;
    // Three ways out of the details are walked in one run: back, to the trophies for deco_4 and to
    // the store for deco_7. After the trophies the catalogue is opened anew to make sure that the
    // details do not come back with it.
    testsupport::GameRun run =
        Play("2026-03-01T10:00:00",
             std::string(HOUSE) + "click catHousePanel/decoCollectionBtn\n"
                                  "wait 0.5\n"
                                  "expect " + catalogue + "deco_1/lockIcon inactive\n"
                                  "expect " + catalogue + "deco_3/lockIcon active\n"
                                  "expect " + catalogue + "deco_3 interactable\n"
                                  "click " + catalogue + "deco_3\n"
                                  "expect " + info.substr(0, info.size() - 1) + " active\n"
                                  "expect " + info + "itemNameTxt text=Scratching Tower\n"
                                  "expect " + info + "buyFromShopBtn active\n"
                                  "expect " + info + "collectFromAchievementBtn inactive\n"
                                  "click " + info + "backBtn\n"
                                  "expect " + info.substr(0, info.size() - 1) + " inactive\n"
                                  "click " + catalogue + "deco_4\n"
                                  "expect " + info + "buyFromShopBtn inactive\n"
                                  "click " + info + "collectFromAchievementBtn\n"
                                  "wait 0.5\n"
                                  "expect achievementPanel active\n"
                                  "expect decoCollectionPopup inactive\n"
                                  "click achievementPanel/backBtn\n"
                                  "wait 0.5\n"
                                  "click catHousePanel/decoCollectionBtn\n"
                                  "wait 0.5\n"
                                  "expect " + info.substr(0, info.size() - 1) + " inactive\n"
                                  "click " + catalogue + "deco_7\n"
                                  "click " + info + "buyFromShopBtn\n"
                                  "wait 0.5\n"
                                  "expect storePanel active\n"
                                  "expect catHousePanel inactive\n"
                                  "expect decoCollectionPopup inactive\n"
                                  "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;

    // An owned decoration's button takes no tap.
    testsupport::GameRun owned = Play("2026-03-01T10:00:00", std::string(HOUSE) +
                                                                 "click catHousePanel/decoCollectionBtn\n"
                                                                 "wait 0.5\n"
                                                                 "click " + catalogue + "deco_1\n");
    // This run continues on the same stored record, where deco_1 is owned. The click is its last
    // command and has to fail, so status 3 is the expected result and no quit follows.
    EXPECT_EQ(owned.status, 3);
    EXPECT_NE(owned.output.find(catalogue + "deco_1: not interactable"), std::string::npos) << owned.output;
}

TEST_F(CatHouseScenarioTest, ADecorationBoughtStandsInTheRoomAndNoLongerKeepsTheSkinBadgeOn) {
    // The gold is exactly the price of deco_3, enough for that one purchase. Both entries are
    // already at status 3, so that the item bought is the one that brings a status 2 into the
    // collection.
    WriteRecord({{"gold", testsupport::ShippedPrice("deco_3")},
                 {"collections", {Owned(101, "cat_1", 1, 5, 3), Owned(301, "boss_1", 3, 6, 3)}}});
    const std::string catalogue = CATALOGUE;
    testsupport::GameRun run =
        Play("2026-03-01T10:00:00",
             std::string(HOUSE) + "expect catHousePanel/decos/deco_3 inactive\n"
                                  "click catHousePanel/decoCollectionBtn\n"
                                  "wait 0.5\n"
                                  "click " + catalogue + "deco_3\n"
                                  "click decoCollectionPopup/targetFx/infoItemPopup/buyFromShopBtn\n"
                                  "wait 2.5\n"
                                  "click storePanel/decoTab\n"
                                  "click storePanel/deco_3\n"
                                  "click storePanel/buyBtn\n"
                                  "wait 0.2\n"
                                  "expect unlockItemPopup active\n"
                                  "wait-until unlockItemPopup inactive 10\n"
                                  "record\n"
                                  "expect homeTabGroup/skinBtn/notifiIcon active\n"
                                  "click catHouseBtn\n"
                                  "wait 1\n"
                                  "expect catHousePanel/decos/deco_3 active\n"
                                  "expect homeTabGroup/skinBtn/notifiIcon inactive\n"
                                  "click catHousePanel/decoCollectionBtn\n"
                                  "wait 0.5\n"
                                  "expect " + catalogue + "deco_3/lockIcon inactive\n"
                                  "record\n"
                                  "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 2u);
    // Item 403 is deco_3. The first `record` runs before the house is opened again and the second
    // after it, so the step from 2 to 3 is pinned on that visit.
    EXPECT_EQ(Entry(records[0], 403)["status"], 2) << "owned, not seen yet";
    EXPECT_EQ(Entry(records[1], 403)["status"], 3) << "standing in the room, it counts as used";
}

}  // namespace
