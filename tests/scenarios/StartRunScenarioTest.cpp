/*
 * Runs the game headless on a written script, then reads the analytics log the run left behind.
 * Script and data folder sit in one fresh temporary folder, so the log holds this run's events
 * alone. The exit status is checked before the log is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

/// The game from its first frame: the loading bar, the home screen, and a tap on start.
TEST(StartRunScenarioTest, TheHomeScreensStartButtonStartsTheFirstLevel) {
    tiptoe_test::TempFolder folder;
    const std::filesystem::path script = folder.Path() / "start.txt";
    // The stream is a temporary, so the script is flushed and closed when this statement ends,
    // before the game starts.
    std::ofstream(script) << "wait 0.1\n"
                             "expect loadingScenceBar active\n"
                             "wait-until homeScreenPanel/startBtn active 20\n"
                             "expect gameplayBtnPanel inactive\n"
                             "click homeScreenPanel/startBtn\n"
                             "wait 1\n"
                             "expect homeScreenPanel inactive\n"
                             "expect gameplayBtnPanel active\n"
                             "quit\n";
    const std::filesystem::path data = folder.Path() / "data";
    testsupport::GameRun run = testsupport::RunGameBinary("--headless --seed 7 --data-dir " + data.string() +
                                                          " --script " + script.string());
    ASSERT_EQ(run.status, 0) << run.output;

    std::ifstream analytics(data / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(analytics, line)) << "no analytics line";
    nlohmann::json event = nlohmann::json::parse(line);
    EXPECT_EQ(event["event"], "level_start");
    EXPECT_EQ(event["params"]["level"], "0_1");
    // A second line would mean another event was logged, so this read has to fail.
    EXPECT_FALSE(std::getline(analytics, line)) << "one start: " << line;
}

}  // namespace
