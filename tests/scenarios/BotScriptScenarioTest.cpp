/*
 * Runs the game binary headless on a stored record, lets a script hand the run to the level bot
 * with `bot win` or `bot lose`, and checks what the game keeps afterwards. Play writes the record
 * and starts the script; the results come back through the exit status, the records printed by
 * `record` and the analytics file in the data folder. Expectations written into a script are
 * checked by the game itself, so one that fails shows up as a status other than 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"

namespace {

/// The level bot inside a script, on the game binary: the record, the analytics and the
/// screens after its runs are the game's own, as they are after a player's.
class BotScriptScenarioTest : public ::testing::Test {
protected:
    // The record goes in as a string of JSON inside the outer object, hence the two dumps. The
    // stream is a temporary that closes at the end of its statement, so the file is complete
    // before the game starts.
    testsupport::GameRun Play(const nlohmann::json& record, const std::string& script) {
        std::filesystem::create_directories(data);
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
        return testsupport::RunGameBinary("--headless --seed 5 --ads skip --data-dir " + data.string() +
                                          " --script " + folder.Write("run.txt", script).string());
    }
    /// The analytics events logged, as "event level" lines.
    std::vector<std::string> Analytics() const {
        std::vector<std::string> events;
        std::istringstream lines(folder.Read("data/analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // One JSON object a line, kept in the order of the file. The level must be a string
            // such as 0_3; a number there would make get throw.
            const nlohmann::json event = nlohmann::json::parse(line);
            events.push_back(event["event"].get<std::string>() + " " + event["params"]["level"].get<std::string>());
        }
        return events;
    }
    tiptoe_test::TempFolder folder;
    std::filesystem::path data = folder.Path() / "data";
};

/// A level started from the home screen and played by the bot to the screen of its result.
std::string BotPlays(const std::string& aim) {
    // Starts and ends on the home screen, so that rounds can be joined into one script. The first
    // wait after the bot ends on either result, and the two blocks then click whichever button is
    // there; `record` prints one record a round.
    return "wait-until homeScreenPanel/startBtn active 20\n"
           "click homeScreenPanel/startBtn\n"
           "bot " + aim + "\n"
           "wait-until winPanel/claimBtn|failPopup/closeBtn active 60\n"
           "if failPopup/closeBtn active\n"
           "  click failPopup/closeBtn\n"
           "end\n"
           "if winPanel/claimBtn active\n"
           "  click winPanel/claimBtn\n"
           "end\n"
           "wait-until homeScreenPanel/startBtn active 60\n"
           "record\n";
}

TEST_F(BotScriptScenarioTest, TheBotWinsOrLosesTheLevelAsAskedAndTheGameCountsItAsAPlayers) {
    // USA 3 and 4 are real streets with obstacles and scans: a careless cat loses them.
    testsupport::GameRun run = Play({{"usaLevel", 3}}, BotPlays("win") + BotPlays("lose") + BotPlays("win"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 3u) << run.output;
    // The win on 3 moves the record to 4, the loss leaves it there, and the third round therefore
    // plays 4 again and ends on 5.
    EXPECT_EQ(records[0]["usaLevel"], 4);
    EXPECT_GT(records[0]["gold"].get<int>(), 0) << "the win was paid";
    EXPECT_EQ(records[1]["usaLevel"], 4) << "the lost level is still to play";
    EXPECT_EQ(records[2]["usaLevel"], 5);
    // Compared whole, so an extra or missing event fails too. The number after the underscore is
    // the level being played: 4 is started twice, once lost and once won.
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"level_start 0_3", "level_win 0_3", "level_start 0_4",
                                                     "level_lose 0_4", "level_start 0_4", "level_win 0_4"}));
}

TEST_F(BotScriptScenarioTest, TheBotTakesOverARunUnderWayAfterAScanHasPassed) {
    // USA 6 by hand: over the cone at 16, then seated behind the bin through the scan at 29;
    // the bot plays the rest, the scans behind the cat left out.
    testsupport::GameRun run = Play({{"usaLevel", 6}}, "wait-until homeScreenPanel active 15\n"
                                                       "click homeScreenPanel/startBtn\n"
                                                       "wait 2.9\n"
                                                       "tap 0.8 0.6\n"
                                                       "wait 3.71\n"
                                                       "press 0.2 0.6\n"
                                                       "wait-until enermy/fov active 5\n"
                                                       "wait-until enermy/fov inactive 10\n"
                                                       "release\n"
                                                       "bot win 120\n"
                                                       "wait-until winPanel/claimBtn|failPopup/closeBtn active 60\n"
                                                       "expect winPanel/claimBtn active\n");
    // A lost run would leave the claim button inactive and the last expect would fail the script,
    // so the status alone tells that the bot won.
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(BotScriptScenarioTest, AnEndlessRunIsPlayedForItsSecondsAndThenLetGoUntilTheCatIsCaught) {
    testsupport::GameRun run = Play({{"usaLevel", 12}}, "wait-until homeScreenPanel/endLessBtn active 20\n"
                                                        "click homeScreenPanel/endLessBtn\n"
                                                        "wait 0.5\n"
                                                        "click endlessModePanel/startBtn\n"
                                                        "bot win 20\n"
                                                        "wait-until failEndlessPopup/closeBtn active 15\n"
                                                        "click failEndlessPopup/closeBtn\n"
                                                        "wait-until failEndlessPopup/claimBtn active 10\n"
                                                        "click failEndlessPopup/claimBtn\n"
                                                        "wait-until endlessModePanel active 20\n"
                                                        "record\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json record = testsupport::PrintedRecord(run.output);
    EXPECT_GT(record["besScoreEndlessMode"].get<int>(), 0) << "twenty seconds of careful play score";
    // A floor, not an exact sum: a best score of 10 asks for at least 30 gold, and coins picked up
    // may lift it higher.
    EXPECT_GE(record["gold"].get<int>(), record["besScoreEndlessMode"].get<int>() * 3)
        << "the plain claim, on top of the coins picked up";
}

TEST_F(BotScriptScenarioTest, ARunThatIsNotOverInTimeFailsTheScript) {
    testsupport::GameRun run = Play({{"usaLevel", 40}}, "wait-until homeScreenPanel/startBtn active 20\n"
                                                        "click homeScreenPanel/startBtn\n"
                                                        "bot win 3\n");
    // Status 3 is that of a failed script, while the 3 in script:3 is the line of the bot command,
    // counted from 1.
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("script:3: bot: the run was not over after 3 s"), std::string::npos) << run.output;
}

}  // namespace
