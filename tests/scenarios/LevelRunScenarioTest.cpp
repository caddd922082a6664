#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"
#include "support/WinningRuns.h"

namespace {

/// Whole runs of the game binary, headless, played by scripts: the start button, then
/// taps right of the cat to jump and holds left of it to sit behind cover while the
/// watcher looks. Timings are for the cat's 5 units a second; each leaves a few frames
/// to spare either way.
class LevelRunScenarioTest : public ::testing::Test {
protected:
    /// Plays `script` on a record whose next USA level is `level`.
    testsupport::GameRun Play(int level, const std::string& script) {
        std::filesystem::create_directories(data);
        nlohmann::json record = {{"usaLevel", level}};
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
        return testsupport::RunGameBinary("--headless --seed 7 --data-dir " + data.string() + " --script " +
                                          folder.Write("run.txt", script).string());
    }
    /// The analytics lines written so far.
    std::string Analytics() {
        std::stringstream text;
        text << std::ifstream(data / "analytics.jsonl").rdbuf();
        return text.str();
    }
    static bool Reported(const std::string& analytics, const std::string& event, const std::string& level) {
        return analytics.find(R"("event":")" + event + R"(","params":{"level":")" + level + R"("})") !=
               std::string::npos;
    }

    tiptoe_test::TempFolder folder;
    std::filesystem::path data = folder.Path() / "data";
};

TEST_F(LevelRunScenarioTest, UsaLevelOneIsWonBySittingBehindTheCoverAtEachScan) {
    testsupport::GameRun run = Play(1, "wait-until homeScreenPanel active 15\n" + testsupport::WIN_USA_LEVEL_ONE +
                                           "expect failPopup inactive\n"
                                           "record\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Reported(Analytics(), "level_win", "0_1")) << Analytics();
    EXPECT_FALSE(Reported(Analytics(), "level_lose", "0_1")) << Analytics();
    EXPECT_GT(testsupport::PrintedRecord(run.output)["gold"].get<int>(), 30) << "the coins on the way";
}

TEST_F(LevelRunScenarioTest, UsaLevelTwoIsWonByJumpingEveryObstacle) {
    testsupport::GameRun run =
        Play(2, "wait-until homeScreenPanel active 15\n" + testsupport::WIN_USA_LEVEL_TWO + "record\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Reported(Analytics(), "level_win", "0_2")) << Analytics();
    EXPECT_FALSE(Reported(Analytics(), "level_lose", "0_2")) << Analytics();
    EXPECT_GT(testsupport::PrintedRecord(run.output)["gold"].get<int>(), 30) << "the coin arcs over the obstacles";
}

TEST_F(LevelRunScenarioTest, UsaLevelThreeIsLostToItsFirstObstacleWithoutATap) {
    // Level 3 has no hints: the cat runs into the traffic cone at 18 after 3.6 s.
    testsupport::GameRun run = Play(3,
                                    "wait-until homeScreenPanel active 15\n"
                                    "click homeScreenPanel/startBtn\n"
                                    "wait 3\n"
                                    "expect failPopup inactive\n"
                                    "wait-until failPopup active 3\n"
                                    "expect enermy/fov inactive\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string analytics = Analytics();
    EXPECT_TRUE(Reported(analytics, "level_lose", "0_3")) << analytics;
    EXPECT_FALSE(Reported(analytics, "level_win", "0_3")) << analytics;
}

}  // namespace
