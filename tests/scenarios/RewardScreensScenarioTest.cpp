/*
 * Runs the game binary headless on scripted sessions and checks the login list, the achievements
 * and the settings, partly by expects inside the script and partly on the player record the game
 * prints. A test may seed that record with WriteRecord, then joins script pieces into one text and
 * hands it to Play, which starts the process. Saved state lives in one data folder per test, so a
 * second Play in the same test is a restart that goes on from what the first run left, unless
 * WriteRecord replaces it in between. WriteRecord therefore has to come before the Play it is
 * meant for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/ContentFolder.h"
#include "support/DailySteps.h"
#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// The daily login list, the achievements and the settings on the game binary, over days of
/// play with the wall clock moved on. Test adverts run 1 s and pay when watched through.
class RewardScreensScenarioTest : public ::testing::Test {
protected:
    /// Plays `script` on the stored record (a fresh install when none was written) from `clock`.
    testsupport::GameRun Play(const std::string& clock, const std::string& script,
                              const std::string& options = "") {
        // The folder is missing when a test starts without WriteRecord, and already holds a record
        // after an earlier run. In the second case this call leaves its files as they are.
        fs::create_directories(data);
        // The seed is the same for all runs here. The options text is pasted into the middle of
        // the command line, so it must be whole arguments separated by blanks; an empty one just
        // leaves extra blanks.
        return testsupport::RunGameBinary("--headless --seed 7 --ads complete --ad-seconds 1 --clock " +
                                          clock + " " + options + " --data-dir " + data.string() +
                                          " --script " + folder.Write("run.txt", script).string());
    }
    // Replaces the whole of prefs.json, so other keys an earlier run stored there are gone. The
    // record is dumped twice: the inner dump makes text of it and the outer one stores that text
    // under PlayerData, so {"gold":5} ends up as a quoted string and not as a nested object. The
    // unnamed stream closes at the end of its statement, so the file is complete before a later
    // Play starts the process.
    void WriteRecord(const nlohmann::json& record) {
        fs::create_directories(data);
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
    }
    /// Each collection entry's status by item id ("103": 2).
    static std::map<std::string, int> Statuses(const nlohmann::json& record) {
        // Ids become text so that a test can write an expected entry as {"103", 2}. The statuses
        // met in these tests are 1 for granted but not yet claimed, 2 for owned and 3 for worn.
        std::map<std::string, int> statuses;
        // The record must hold a collections array: it is const here, and operator[] on a const
        // json object does not add a missing key.
        for (const auto& entry : record["collections"]) {
            const std::string id = std::to_string(entry["id"].get<int>());
            // The map alone would fold two grants of one item into a single entry and hide the
            // mistake, so duplicates are caught before the write. The check is non-fatal because
            // the ASSERT macros need a function that returns void; after a duplicate the loop goes
            // on and the later status wins.
            EXPECT_EQ(statuses.count(id), 0u) << "item " << id << " granted twice";
            statuses[id] = entry["status"].get<int>();
        }
        return statuses;
    }

    // Must stay above data: members are initialised in declaration order, and data calls
    // folder.Path(). Googletest builds a new fixture for each test, so no record passes from one
    // test to another.
    tiptoe_test::TempFolder folder;
    // Kept apart from the assets folder that some tests build under the same root, so that content
    // and saved state do not mix.
    fs::path data = folder.Path() / "data";
};

using testsupport::ADVERT_READY;
using testsupport::ClaimDaily;
using testsupport::DAILY;
using testsupport::HOME;
using testsupport::NextDay;

// Plays 1 to 8 March in one process. The login count runs one behind the date: 2 March is count 1
// and 8 March is count 7. The names given to NextDay follow the goals: 103 at 1, 203 at 2, 108 at
// 4, 503 at 5 and 406 at 7. The empty names for 4 and 7 March fall on counts 3 and 6, which no
// item needs.
TEST_F(RewardScreensScenarioTest, AWeekOfPlayGrantsEachDaysLoginItemOnceAndTheListShowsIt) {
    // A first start on 1 March counts day 0 (the free first gift already used, so the reward
    // panel can be declined); the login items need 1, 2, 4, 5, 7, 10 and 14 days.
    WriteRecord({{"isFirstTimeOpenGift", false}});
    // A std::string, because two literals cannot be joined with +. The item id and the child name
    // follow it directly in the script.
    const std::string tile = DAILY;
    // The list is first read on day 0, while 103 still shows 0 of 1 day, and closed again before
    // the days move on. The step of 3600 seconds stays on 2 March, so it must bring no second
    // popup. When 103 is claimed nothing else is waiting, but when 108 is claimed 203 still is.
    // The closing look at the list finds 103 ticked, 203 waiting for its advert and 113 at 7 of 10
    // days.
    testsupport::GameRun run =
        Play("2026-03-01T10:00:00", std::string(HOME) + ADVERT_READY +
                                        "expect startUnlockDailyPopup inactive\n"
                                        "click homeScreenPanel/dailyRewardBtn\n"
                                        "expect " +
                                        tile +
                                        "103/dayTxt text=0 / 1 Day\n"
                                        "expect " +
                                        tile +
                                        "103/adsIcon inactive\n"
                                        "click dailyRewardPopup/targetFx/confirmBtn\n"
                                        "wait 0.5\n" +
                                        NextDay(2, "Marshmallow Puff") + ClaimDaily(103, "inactive") +
                                        "clock +3600\n"
                                        "wait 0.1\n"
                                        "expect startUnlockDailyPopup inactive\n" +
                                        NextDay(3, "Cosy Knit Scarf") + NextDay(4, "") +
                                        NextDay(5, "Tuxedo Toast") + ClaimDaily(108, "active") +
                                        NextDay(6, "Bramble the Hedgehog") + NextDay(7, "") +
                                        NextDay(8, "Cardboard Castle") +
                                        "click homeScreenPanel/dailyRewardBtn\n"
                                        "expect " +
                                        tile +
                                        "103/checkedIcon active\n"
                                        "expect " +
                                        tile +
                                        "203/adsIcon active\n"
                                        "expect " +
                                        tile +
                                        "113/dayTxt text=7 / 10 Day\n"
                                        "record\n"
                                        "quit\n");
    // Fatal, and placed before the parsing, because a run that failed may have printed no usable
    // record. The output is added to the message to show where the script stopped.
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json record = testsupport::PrintedRecord(run.output);
    EXPECT_EQ(record["dayLoginCount"], 7);
    // Items 101 and 301 are owned without a claim in this script. 103 and 108 were claimed, so
    // they stand at 2; 203, 503 and 406 were granted and left, so they stand at 1. Comparing the
    // whole map also catches an item granted too early, such as 113, which needs 10 days.
    const std::map<std::string, int> expected = {{"101", 2}, {"301", 2}, {"103", 2}, {"203", 1},
                                                 {"108", 2}, {"503", 1}, {"406", 1}};
    EXPECT_EQ(Statuses(record), expected) << "claimed ones owned, the others waiting, none twice";
}

// The count is followed through one long run and a restart: 0 on 1 March, 1 on 2 March, still 1
// after the four jumps, 2 a year later, and still 2 when the restart sets the clock back.
TEST_F(RewardScreensScenarioTest, LoginDaysMoveForwardOnlyWhicheverWayTheClockIsSet) {
    // Day 0 on 1 March, day 1 on 2 March; four more jumps between the two count nothing.
    // A year later on 2 March counts; a restart with the clock back on 1 March does not.
    WriteRecord({{"isFirstTimeOpenGift", false}});
    // The first of these jumps goes back from 2 March, which has just been counted. Coming forward
    // to 2 March again must not count it a second time. The short wait gives the game time to run
    // with the new clock before the popup is checked.
    std::string jumps;
    for (const char* day : {"01", "02", "01", "02"})
        jumps += std::string("clock 2026-03-") + day +
                 "T10:00:00\nwait 0.1\nexpect startUnlockDailyPopup inactive\n";
    // The first record is printed before the jump to 2027, so it shows the effect of the back and
    // forth alone. The 2027 date has the same day and month as the last one counted, so it can
    // count only if the year is taken into account. Count 2 is the goal of the Cosy Knit Scarf,
    // hence the name expected in the popup.
    testsupport::GameRun run =
        Play("2026-03-01T10:00:00", std::string(HOME) + NextDay(2, "Marshmallow Puff") + jumps +
                                        "record\n"
                                        "clock 2027-03-02T10:00:00\n"
                                        "wait 0.1\n"
                                        "expect startUnlockDailyPopup active\n"
                                        "expect startUnlockDailyPopup/targetFx/nameTxt "
                                        "text=Cosy Knit Scarf\n"
                                        "record\n"
                                        "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    // The script prints two records and they are read by index below, so a wrong number has to end
    // the test here.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["dayLoginCount"], 1);
    EXPECT_EQ(records[1]["dayLoginCount"], 2);

    // No WriteRecord comes in between, so this run starts from the state the first one saved, with
    // a clock a year behind the last counted day. The count must neither grow to 3 nor start over.
    testsupport::GameRun back = Play("2026-03-01T10:00:00", std::string(HOME) +
                                                                "wait 1\n"
                                                                "expect startUnlockDailyPopup inactive\n"
                                                                "record\n"
                                                                "quit\n");
    ASSERT_EQ(back.status, 0) << back.output;
    EXPECT_EQ(testsupport::PrintedRecord(back.output)["dayLoginCount"], 2);
}

// The seeded record has a count of 4 and holds just item 103, so several goals are already met at
// once. The first start must grant 203 and the second 108, in the order of the days they need.
TEST_F(RewardScreensScenarioTest, OneLoginItemUnlocksPerCheckAndAWornOneStaysOwned) {
    // Five days counted by tomorrow: items of 1, 2, 4 and 5 days are due, one per check. The
    // first, worn since it was claimed, shows its tick and is not offered again.
    WriteRecord(
        {{"dayLoginCount", 4},
         {"lastDayLogin", 59},
         {"collections", {{{"id", 103}, {"name", "cat_3"}, {"type", 1}, {"unlocktype", 2}, {"status", 3}}}}});
    const std::string tile = DAILY;
    // The popup has to be gone before the list is opened, hence the wait-until. The three tiles
    // then show three different states: 103 is owned and ticked, 203 is granted and waits for its
    // advert, and 108 has neither icon because its goal is met but its turn has not come.
    const std::string script = std::string(HOME) +
                               "expect startUnlockDailyPopup active\n"
                               "expect startUnlockDailyPopup/targetFx/nameTxt text=Cosy Knit Scarf\n"
                               "wait-until startUnlockDailyPopup inactive 5\n"
                               "click homeScreenPanel/dailyRewardBtn\n"
                               "expect " +
                               tile +
                               "103/checkedIcon active\n"
                               "expect " +
                               tile +
                               "103/adsIcon inactive\n"
                               "expect " +
                               tile +
                               "203/adsIcon active\n"
                               "expect " +
                               tile +
                               "108/adsIcon inactive\n"
                               "expect " +
                               tile +
                               "108/checkedIcon inactive\n"
                               "record\n"
                               "quit\n";
    testsupport::GameRun first = Play("2026-03-01T10:00:00", script);
    ASSERT_EQ(first.status, 0) << first.output;
    // The popup names one item, so a second one granted silently would show up in the record and
    // not there.
    EXPECT_EQ(Statuses(testsupport::PrintedRecord(first.output)).count("108"), 0u);

    // The next start of the home screen, the same day, is the next check.
    testsupport::GameRun second =
        Play("2026-03-01T12:00:00", std::string(HOME) +
                                        "expect startUnlockDailyPopup active\n"
                                        "expect startUnlockDailyPopup/targetFx/nameTxt "
                                        "text=Tuxedo Toast\n"
                                        "record\n"
                                        "quit\n");
    ASSERT_EQ(second.status, 0) << second.output;
    // Item 203 took the first start's check, which leaves 108 as the next one due. Item 103 must
    // keep status 3, since falling back to 2 would lose the fact that it is worn.
    const auto statuses = Statuses(testsupport::PrintedRecord(second.output));
    EXPECT_EQ(statuses.at("103"), 3) << "the worn item is not set back";
    EXPECT_EQ(statuses.at("108"), 1);
    EXPECT_EQ(statuses.count("503"), 0u);
}

// Nothing is written beforehand, so the game starts without a record. A goal of 0 is already met
// at count 0, so the start that counts day 0 has to grant the item itself.
TEST_F(RewardScreensScenarioTest, ALoginItemOfNoDaysUnlocksOnTheFirstStartOfAFreshInstall) {
    // Item 103 needs 0 days and 203 needs 2, which gives one item that is due at count 0 and one
    // that is not. Malformed text makes parse throw, so a slip in the table fails the test before
    // the game is started.
    const nlohmann::json items = nlohmann::json::parse(R"([
        {"id":101,"name":"cat_1","displayname":"Midnight Tabby","type":1,"unlocktype":5},
        {"id":301,"name":"boss_1","displayname":"Big Barkley","type":3,"unlocktype":6},
        {"id":103,"name":"cat_3","displayname":"Marshmallow Puff","type":1,"unlocktype":2,"count":0},
        {"id":203,"name":"acc_3","displayname":"Cosy Knit Scarf","type":2,"unlocktype":2,"count":2}])");
    // The changed item table reaches the game through the --assets option passed to Play below.
    const fs::path content =
        testsupport::ShippedContentWith(folder.Path() / "assets", {{"ItemData", items.dump()}});
    const std::string tile = DAILY;
    testsupport::GameRun run =
        Play("2026-03-01T10:00:00",
             std::string(HOME) +
                 "expect startUnlockDailyPopup active\n"
                 "expect startUnlockDailyPopup/targetFx/nameTxt text=Marshmallow Puff\n"
                 "wait-until startUnlockDailyPopup inactive 5\n"
                 "expect homeScreenPanel/dailyRewardBtn/notifiIcon active\n"
                 "click homeScreenPanel/dailyRewardBtn\n"
                 "expect " +
                 tile +
                 "103/adsIcon active\n"
                 "expect " +
                 tile +
                 "203/dayTxt text=0 / 2 Day\n"
                 "record\n"
                 "quit\n",
             "--assets " + content.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(testsupport::PrintedRecord(run.output)["dayLoginCount"], 0);
    // Status 1 and not 2: the unlock grants the item, but nothing in this script claims it.
    EXPECT_EQ(Statuses(testsupport::PrintedRecord(run.output)).at("103"), 1);
}

// Gold is the measure of what was paid: 5 at the start, plus 100 for goal 1 makes 105, plus 500
// for goal 2 in the second run makes 605. Goal 1 paid twice would end at 705.
TEST_F(RewardScreensScenarioTest, AchievementsOfOneCounterPayOnceEachHoweverOftenTheScreenOpens) {
    // Two goals on the street-coin counter, at 10 and at 50, and one on levels.
    const nlohmann::json goals = nlohmann::json::parse(R"([
        {"id":1,"eventType":-5,"value":10,"detail":"Pick up 10 coins","rewardType":1,"reward":100},
        {"id":2,"eventType":-5,"value":50,"detail":"Pick up 50 coins","rewardType":1,"reward":500},
        {"id":3,"eventType":0,"value":5,"detail":"Finish 5 levels","rewardType":0,"reward":109}])");
    const fs::path content =
        testsupport::ShippedContentWith(folder.Path() / "assets", {{"Achievement", goals.dump()}});
    const std::string options = "--assets " + content.string();
    // Stops right before the goal's id, so adding "1/claimBtn" gives the claim button of goal 1.
    const std::string row = "achievementPanel/targetFx/scroll/Viewport/Content/achievementTrf/achievement";
    // Opens the screen, closes it and opens it again, so the expects that follow read the second
    // opening. It leaves the screen open, which the clicks after it rely on.
    const std::string openTwice =
        "click homeScreenPanel/achievementBtn\n"
        "wait 0.5\n"
        "click achievementPanel/targetFx/backBtn\n"
        "wait 0.5\n"
        "click homeScreenPanel/achievementBtn\n"
        "wait 0.5\n";
    // Holds no claim click itself. It goes right after one and reopens the screen, so the next
    // expects show that the paid state outlasts the click. It needs the screen open when it
    // begins.
    const std::string claim =
        "click achievementPanel/targetFx/backBtn\n"
        "wait 0.5\n"
        "click homeScreenPanel/achievementBtn\n"
        "wait 0.5\n";
    // Day 1: 10 coins picked up so far.
    WriteRecord({{"gold", 5},
                 {"achievementPlayerDataList",
                  {{{"eventType", -5}, {"value", 10}}, {{"eventType", 0}, {"value", 0}}}}});
    // The notification icon is on at the start because goal 1 stands at 10 of 10. After the claim
    // it must go out, as goal 2 is at 10 of 50 and goal 3 at 0 of 5. Goals 1 and 2 read the same
    // counter, yet one row offers a claim and the other does not.
    testsupport::GameRun first =
        Play("2026-03-01T10:00:00",
             std::string(HOME) + "expect homeScreenPanel/achievementBtn/notifiIcon active\n" + openTwice +
                 "expect " + row +
                 "1/claimBtn active\n"
                 "expect " +
                 row +
                 "2/goBtn active\n"
                 "expect " +
                 row +
                 "2/processTxt text=10 / 50\n"
                 "expect " +
                 row +
                 "3/goBtn active\n"
                 "click " +
                 row +
                 "1/claimBtn\n"
                 "expect " +
                 row +
                 "1/checkIcon active\n"
                 "expect " +
                 row + "1/claimBtn inactive\n" + claim + "expect " + row +
                 "1/claimBtn inactive\n"
                 "click achievementPanel/targetFx/backBtn\n"
                 "wait 2\n"
                 "expect homeScreenPanel/achievementBtn/notifiIcon inactive\n"
                 "expect topbarPanel/goldTxt text=105\n"
                 "record\n"
                 "quit\n",
             options);
    ASSERT_EQ(first.status, 0) << first.output;
    nlohmann::json record = testsupport::PrintedRecord(first.output);
    EXPECT_EQ(record["gold"], 105);

    // Days later the counter has passed 50 (60 coins): the second goal pays, the first stays paid.
    for (auto& entry : record["achievementPlayerDataList"]) {
        // The loop takes a reference, so the change lands in the record itself. The other fields
        // go back as the game printed them, including the list of claimed goals that keeps goal 1
        // paid in the next run.
        if (entry["eventType"] == -5) entry["value"] = 60;
    }
    WriteRecord(record);
    // The counter is at 60, but the row must show 50 / 50, so the progress text is capped at the
    // goal.
    testsupport::GameRun second = Play("2026-03-04T10:00:00",
                                       std::string(HOME) + openTwice + "expect " + row +
                                           "1/checkIcon active\n"
                                           "expect " +
                                           row +
                                           "1/claimBtn inactive\n"
                                           "expect " +
                                           row +
                                           "2/processTxt text=50 / 50\n"
                                           "click " +
                                           row + "2/claimBtn\n" + claim + "expect " + row +
                                           "2/checkIcon active\n"
                                           "record\n"
                                           "quit\n",
                                       options);
    ASSERT_EQ(second.status, 0) << second.output;
    record = testsupport::PrintedRecord(second.output);
    EXPECT_EQ(record["gold"], 605);
    // Claimed goal ids are kept on the entry of their counter, in the order they were claimed: 1
    // in the first run and 2 in this one.
    for (const auto& entry : record["achievementPlayerDataList"]) {
        if (entry["eventType"] == -5) {
            EXPECT_EQ(entry["achievementHasClaim"], nlohmann::json({1, 2}));
        }
    }
}

// The first run turns off two of the three switches and prints no record. The proof is what the
// second run finds after the restart.
TEST_F(RewardScreensScenarioTest, SettingsChangedSurviveARestartAndApplyFromTheStart) {
    const std::string popup = "settingPopup/targetFx/";
    // The on and off marks of a switch are separate nodes, so one click is checked by off becoming
    // active for the music and by on becoming inactive for the vibration.
    testsupport::GameRun first = Play("2026-03-01T10:00:00", std::string(HOME) +
                                                                 "click homeScreenPanel/settingBtn\n"
                                                                 "wait 0.5\n"
                                                                 "expect " +
                                                                 popup +
                                                                 "toggleBgmRow/toggleBgm/on active\n"
                                                                 "click " +
                                                                 popup +
                                                                 "toggleBgmRow/toggleBgm\n"
                                                                 "click " +
                                                                 popup +
                                                                 "toggleVibRow/toggleVib\n"
                                                                 "expect " +
                                                                 popup +
                                                                 "toggleBgmRow/toggleBgm/off active\n"
                                                                 "expect " +
                                                                 popup +
                                                                 "toggleVibRow/toggleVib/on inactive\n"
                                                                 "click " +
                                                                 popup +
                                                                 "closeBtn\n"
                                                                 "wait 0.5\n"
                                                                 "expect settingPopup inactive\n"
                                                                 "quit\n");
    ASSERT_EQ(first.status, 0) << first.output;

    // The sound switch was not touched before, so it must still be on, which shows that the
    // switches are stored separately. It is then turned off here, so the record has all three
    // false: two carried over from the saved state and one changed in this run.
    testsupport::GameRun second = Play("2026-03-01T11:00:00", std::string(HOME) +
                                                                  "click homeScreenPanel/settingBtn\n"
                                                                  "wait 0.5\n"
                                                                  "expect " +
                                                                  popup +
                                                                  "toggleBgmRow/toggleBgm/off active\n"
                                                                  "expect " +
                                                                  popup +
                                                                  "toggleSfxRow/toggleSfx/on active\n"
                                                                  "expect " +
                                                                  popup +
                                                                  "toggleVibRow/toggleVib/off active\n"
                                                                  "click " +
                                                                  popup +
                                                                  "toggleSfxRow/toggleSfx\n"
                                                                  "record\n"
                                                                  "quit\n");
    ASSERT_EQ(second.status, 0) << second.output;
    const nlohmann::json record = testsupport::PrintedRecord(second.output);
    EXPECT_EQ(record["music"], false);
    EXPECT_EQ(record["sound"], false);
    EXPECT_EQ(record["vibrations"], false);
}

// Starts without a record or an assets option. Both goals are still unmet, so their rows offer the
// go button.
TEST_F(RewardScreensScenarioTest, AGoalOfSpendingGoesToTheStoreAndOneOfLevelsToTheStreet) {
    // Shipped goals: 1 finishes levels, 16 spends gold.
    const std::string row = "achievementPanel/achievement";
    // The go button closes the achievements, so the screen is opened again for the second goal.
    // The goal on levels leaves the home screen up, and its button can be clicked next. The goal
    // on spending replaces the home screen with the store, so it has to come last.
    testsupport::GameRun run = Play("2026-03-01T10:00:00", std::string(HOME) +
                                                               "click homeScreenPanel/achievementBtn\n"
                                                               "wait 0.5\n"
                                                               "click " +
                                                               row +
                                                               "1/goBtn\n"
                                                               "wait 1\n"
                                                               "expect achievementPanel inactive\n"
                                                               "expect homeScreenPanel active\n"
                                                               "click homeScreenPanel/achievementBtn\n"
                                                               "wait 0.5\n"
                                                               "click " +
                                                               row +
                                                               "16/goBtn\n"
                                                               "wait 1\n"
                                                               "expect achievementPanel inactive\n"
                                                               "expect storePanel active\n"
                                                               "expect homeScreenPanel inactive\n"
                                                               "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
}

}  // namespace
