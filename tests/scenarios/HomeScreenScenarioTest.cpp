/*
 * Checks the home screen of the game binary: its tabs, unlock hints, event countdown and badges.
 * Play() stores a record made by the test and runs a script on it with a fixed seed and clock.
 * Failed expectations in the script show up as a non-zero status, and the record printed at the
 * end is then compared with what went in. Times in a record are worked out from the same START
 * that sets the game's clock, so the script can move the clock by exact amounts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/platform/Clock.h"
#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"

namespace {

/// The home screen on the game binary, headless, driven by scripts on a record of the
/// test's making.
class HomeScreenScenarioTest : public ::testing::Test {
protected:
    static constexpr const char* START = "2026-12-24T08:00:00";

    /// Runs `script` on `record` with the wall clock starting at START.
    testsupport::GameRun Play(const nlohmann::json& record, const std::string& script) {
        std::filesystem::create_directories(data);
        // The inner dump() turns the record into a string, as the store keeps it under
        // "PlayerData", and the outer one writes the store itself. The stream is closed before the
        // game starts.
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
        return testsupport::RunGameBinary("--headless --seed 7 --clock " + std::string(START) + " --data-dir " +
                                          data.string() + " --script " + folder.Write("home.txt", script).string());
    }
    // The start time in Unix seconds, for records that need a moment before or after the start of
    // the run.
    static std::int64_t StartSeconds() { return engine::Clock::ToUnixSeconds(*engine::Clock::Parse(START)); }

    tiptoe_test::TempFolder folder;
    std::filesystem::path data = folder.Path() / "data";
};

// Put in front of a script so that its first check does not run while the game is still loading.
// The further half second lets the screen settle.
constexpr const char* HOME_UP = "wait-until homeScreenPanel active 20\nwait 0.5\n";

// Goes through the map, cat house, skin and shop tabs and back to the street, checking at each
// step that the new panel is open and the one before it closed. With usaLevel 4 the top bar shows
// 4 as the current level and 5 as the next.
TEST_F(HomeScreenScenarioTest, TheFiveTabsOpenTheirScreensInTurnAndTheHomeTabBringsTheStreetBack) {
    const std::string script = std::string(HOME_UP) +
                               "expect topbarPanel active\n"
                               "expect topbarPanel/curLevelTxt text=4\n"
                               "expect topbarPanel/nextLevelTxt text=5\n"
                               "click mapBtn\n"
                               "expect mapPanel active\n"
                               "expect homeScreenPanel inactive\n"
                               "expect topbarPanel inactive\n"
                               "click catHouseBtn\n"
                               "expect catHousePanel active\n"
                               "expect mapPanel inactive\n"
                               "click skinBtn\n"
                               "expect skinPanel active\n"
                               "expect catHousePanel inactive\n"
                               "click shopBtn\n"
                               "expect storePanel active\n"
                               "expect skinPanel inactive\n"
                               "click gameplayBtn\n"
                               "expect storePanel inactive\n"
                               "expect homeScreenPanel active\n"
                               "expect topbarPanel active\n"
                               "record\n";
    testsupport::GameRun run = Play({{"usaLevel", 4}, {"gold", 120}}, script);
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json record = testsupport::PrintedRecord(run.output);
    ASSERT_FALSE(record.is_null()) << run.output;
    EXPECT_EQ(record["usaLevel"], 4) << "looking round changes nothing";
    EXPECT_EQ(record["gold"], 120);
}

TEST_F(HomeScreenScenarioTest, TheUnlockHintsAndTheEventCountdownFollowTheCompletedLevels) {
    struct Case {
        // Stored as usaLevel, so the number of completed levels is one less: 3 means that two are
        // done.
        int nextLevel;
        std::string expectations;
    };
    // The events open at level 3 and the endless mode at level 10, so the cases sit before, on and
    // between those limits. The countdown starts at three days; after 7200 s and a wait of 1.5 s,
    // 2 days 21 h 59 min 58 s are left, and the seconds are cut off to give 02d21h59m. The doubled
    // backslash hands the script a backslash and an n instead of a real line break, which would
    // split the command in two.
    const Case cases[] = {
        {2,
         "expect homeScreenPanel/unlockLvEventTxt text=Unlock at\\nLv 3\n"
         "expect homeScreenPanel/cdEventTxt inactive\n"
         "expect homeScreenPanel/unlockLvEndlessTxt text=Unlock at\\nLv 10\n"},
        {3,
         "expect homeScreenPanel/eventBtn interactable\n"
         "expect homeScreenPanel/unlockLvEventTxt inactive\n"
         "expect homeScreenPanel/cdEventTxt text=03d00h00m\n"
         "clock +7200\n"
         "wait 1.5\n"
         "expect homeScreenPanel/cdEventTxt text=02d21h59m\n"
         "expect homeScreenPanel/unlockLvEndlessTxt active\n"},
        {10,
         "expect homeScreenPanel/endLessBtn interactable\n"
         "expect homeScreenPanel/unlockLvEndlessTxt inactive\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextLevel);
        testsupport::GameRun run = Play({{"usaLevel", c.nextLevel}}, HOME_UP + c.expectations + "record\n");
        ASSERT_EQ(run.status, 0) << run.output;
        const nlohmann::json record = testsupport::PrintedRecord(run.output);
        // The first open of the events chooses the first set, one event per difficulty.
        EXPECT_EQ(record["eventList"].size(), c.nextLevel >= 3 ? 3u : 0u);
    }
}

TEST_F(HomeScreenScenarioTest, TheBadgesFollowTheRecord) {
    // A store advert watched a minute ago, a trophy goal reached, nothing new in the collection.
    const nlohmann::json achievements = nlohmann::json::parse(std::ifstream(TIPTOE_ASSETS_DIR "/Data/Achievement.json"));
    // Type and value are taken from the game's own data, so the goal stays exactly reached if its
    // numbers are changed.
    const nlohmann::json& goal = achievements.at(0);
    nlohmann::json record = {
        {"usaLevel", 3},
        {"timeCdWatchAds", StartSeconds() - 60},
        {"achievementPlayerDataList", {{{"eventType", goal["eventType"]}, {"value", goal["value"]}}}},
    };
    // The store advert was watched 60 s before the start, so its badge is off at first. Moving the
    // clock by 240 s makes that 300 s plus the short waits, and the badge must then be on. The
    // trophy badge is on from the start because its goal is already met.
    const std::string script = std::string(HOME_UP) +
                               "expect shopBtn/notifiIcon inactive\n"
                               "expect homeScreenPanel/achievementBtn/notifiIcon active\n"
                               "expect homeScreenPanel/eventBtn/notifiIcon inactive\n"
                               "clock +240\n"
                               "wait 0.2\n"
                               "expect shopBtn/notifiIcon active\n"
                               "record\n";
    testsupport::GameRun run = Play(record, script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(testsupport::PrintedRecord(run.output)["timeCdWatchAds"], StartSeconds() - 60)
        << "a badge only shows the record";
}

}  // namespace
