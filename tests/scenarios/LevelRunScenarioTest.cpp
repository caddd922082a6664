#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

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
    /// The record the script's last "record" command printed.
    static nlohmann::json PrintedRecord(const std::string& output) {
        std::istringstream lines(output);
        nlohmann::json record;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("{\"gold\":", 0) == 0) record = nlohmann::json::parse(line);
        }
        return record;
    }
    static bool Reported(const std::string& analytics, const std::string& event, const std::string& level) {
        return analytics.find(R"("event":")" + event + R"(","params":{"level":")" + level + R"("})") !=
               std::string::npos;
    }

    tiptoe_test::TempFolder folder;
    std::filesystem::path data = folder.Path() / "data";
};

/// Hide, sit until the cone has gone, run on.
constexpr const char* SIT_OUT_A_SCAN =
    "press 0.2 0.6\n"
    "wait-until enermy/fov active 5\n"
    "wait-until enermy/fov inactive 10\n"
    "release\n";

TEST_F(LevelRunScenarioTest, UsaLevelOneIsWonBySittingBehindTheCoverAtEachScan) {
    // The hide hint stops the run in front of the first trash bin; the next covers come
    // 29.7 and 30 units after the cat gets up.
    testsupport::GameRun run = Play(1, std::string("wait-until homeScreenPanel active 15\n"
                                                   "click homeScreenPanel/startBtn\n"
                                                   "wait-until tutPanel active 5\n") +
                                           SIT_OUT_A_SCAN + "wait 5.95\n" + SIT_OUT_A_SCAN + "wait 5.96\n" +
                                           SIT_OUT_A_SCAN +
                                           "wait-until winPanel active 15\n"
                                           "expect failPopup inactive\n"
                                           "record\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Reported(Analytics(), "level_win", "0_1")) << Analytics();
    EXPECT_FALSE(Reported(Analytics(), "level_lose", "0_1")) << Analytics();
    EXPECT_GT(PrintedRecord(run.output)["gold"].get<int>(), 30) << "the coins on the way";
}

TEST_F(LevelRunScenarioTest, UsaLevelTwoIsWonByJumpingEveryObstacle) {
    // Obstacles at 15 (the jump hint stops the run 2 units before it), 27, 40, 65 and 78;
    // cover at 52 and 90. A tap 1.5 units before an obstacle clears it.
    testsupport::GameRun run = Play(2, std::string("wait-until homeScreenPanel active 15\n"
                                                   "click homeScreenPanel/startBtn\n"
                                                   "wait-until tutPanel active 5\n"
                                                   "tap 0.7 0.6\n"
                                                   "wait 2.48\n"
                                                   "tap 0.7 0.6\n"
                                                   "wait 2.59\n"
                                                   "tap 0.7 0.6\n"
                                                   "wait 2.71\n") +
                                           SIT_OUT_A_SCAN +
                                           "wait 2.29\n"
                                           "tap 0.7 0.6\n"
                                           "wait 2.6\n"
                                           "tap 0.7 0.6\n"
                                           "wait 2.71\n" +
                                           SIT_OUT_A_SCAN +
                                           "wait-until winPanel active 15\n"
                                           "record\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Reported(Analytics(), "level_win", "0_2")) << Analytics();
    EXPECT_FALSE(Reported(Analytics(), "level_lose", "0_2")) << Analytics();
    EXPECT_GT(PrintedRecord(run.output)["gold"].get<int>(), 30) << "the coin arcs over the obstacles";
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
