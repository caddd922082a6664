#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/ContentFolder.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// Bonus runs played by scripts on the game binary, through the pointer: the cat runs into an
/// entry portal, comes out on the bonus street behind it, a tap starts that street, and its exit
/// portal brings the cat back to the level at the exit's distance. Timings are for the cat's
/// 5 units a second.
class BonusRunScenarioTest : public ::testing::Test {
protected:
    /// Plays `script` on a record whose next USA level is `level`, on `content` when given.
    testsupport::GameRun Play(int level, const std::string& script, const fs::path& content = {}) {
        fs::create_directories(data);
        nlohmann::json record = {{"usaLevel", level}};
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
        std::string assets = content.empty() ? "" : " --assets " + content.string();
        return testsupport::RunGameBinary("--headless --seed 7" + assets + " --data-dir " + data.string() +
                                          " --script " + folder.Write("run.txt", script).string());
    }
    /// A content folder whose only USA level, 3 (no hints), is `placements` over `total` units,
    /// without scans.
    fs::path OneStreet(const std::vector<std::string>& placements, int total) {
        nlohmann::json level = {{"level", 3},
                                {"map", 0},
                                {"totalDistance", total},
                                {"object", placements},
                                {"enermyDataString", nlohmann::json::array()}};
        return testsupport::ContentWithUsaLevels(folder.Path(), nlohmann::json::array({level}));
    }
    static int UsaLevelIn(const std::string& output) {
        const size_t at = output.rfind("\"usaLevel\":");
        return at == std::string::npos ? 0 : std::stoi(output.substr(at + 11));
    }

    tiptoe_test::TempFolder folder;
    fs::path data = folder.Path() / "data";
};

constexpr const char* START =
    "wait-until homeScreenPanel active 15\n"
    "click homeScreenPanel/startBtn\n";
/// Sit behind the cover at hand until the watcher's cone has come and gone, then run on.
constexpr const char* SIT_OUT_A_SCAN =
    "press 0.2 0.6\n"
    "wait-until enermy/fov active 5\n"
    "wait-until enermy/fov inactive 10\n"
    "release\n";
/// In the dark of the portal the bonus street comes on and the cat comes out of the portal for
/// a second; the tap after that starts the street, and the exit brings the cat back.
constexpr const char* BONUS_RUN =
    "wait-until gameplayTravelController active 10\n"
    "wait 1.2\n"
    "tap 0.8 0.6\n"
    "wait-until travelCat inactive 40\n"
    "wait-until playerController active 5\n";

TEST_F(BonusRunScenarioTest, UsaLevelSixIsWonThroughItsPortalAndTheBonusStreetBehindIt) {
    // The cone at 16, the bin at 33 for the scan at 29, the hydrant at 41, the portal at 50 and
    // its exit at 75; then the stand at 90, the box at 98, the papers at 110, the cone at 134 and
    // the bin at 145 for the last scan.
    std::string script = std::string(START) + "wait 2.9\ntap 0.8 0.6\nwait 3.71\n" + SIT_OUT_A_SCAN +
                         "wait 1.29\ntap 0.8 0.6\n"
                         "wait-until gameplayTravelController active 5\n"
                         "expect travelCat active\n"
                         // A tap while the cat is still coming out does not start the street.
                         "tap 0.8 0.6\n"
                         "wait 0.3\n"
                         "expect startIcon inactive\n"
                         "wait 1\n"
                         "tap 0.8 0.6\n"
                         "wait 0.2\n"
                         "expect startIcon active\n"
                         "wait-until travelCat inactive 40\n"
                         "wait-until playerController active 5\n"
                         "log\n"
                         "expect gameplayController/obTrf/portal_out_00 active\n"
                         "expect gameplayTravelController inactive\n"
                         "wait 3.0\n" +
                         SIT_OUT_A_SCAN +
                         "wait 1.29\ntap 0.8 0.6\nwait 2.4\ntap 0.8 0.6\nwait 4.8\ntap 0.8 0.6\nwait 2.51\n" +
                         SIT_OUT_A_SCAN +
                         "wait-until winPanel active 15\n"
                         "expect failPopup inactive\n"
                         "record\n";
    testsupport::GameRun run = Play(6, script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[info] back from the bonus street at 75.0"), std::string::npos) << run.output;
    EXPECT_EQ(UsaLevelIn(run.output), 7) << "the level is won";
}

TEST_F(BonusRunScenarioTest, ASecondPortalInALevelGivesASecondBonusRun) {
    fs::path content = OneStreet({"10_3", "20_4", "30_3", "40_4", "70_0"}, 70);
    testsupport::GameRun run =
        Play(3, std::string(START) + BONUS_RUN + BONUS_RUN + "wait-until winPanel active 20\nlog\nrecord\n",
             content);
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t first = run.output.find("back from the bonus street at 20.0");
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("back from the bonus street at 40.0", first), std::string::npos) << run.output;
    EXPECT_EQ(UsaLevelIn(run.output), 4);
}

TEST_F(BonusRunScenarioTest, AnEntryPortalWithoutItsExitIsOnlyPassedAndTheRunGoesOn) {
    fs::path content = OneStreet({"10_3", "20_11", "40_0"}, 40);
    testsupport::GameRun run = Play(3,
                                    std::string(START) +
                                        "wait 3\n"
                                        "expect playerController active\n"
                                        "expect gameplayTravelController inactive\n"
                                        "wait-until winPanel active 15\n"
                                        "log\nrecord\n",
                                    content);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] exit portal not found"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("back from the bonus street"), std::string::npos) << run.output;
    EXPECT_EQ(UsaLevelIn(run.output), 4);
}

}  // namespace
