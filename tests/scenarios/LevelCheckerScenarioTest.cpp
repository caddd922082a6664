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

/// The level checker run as the game binary, on shipped streets and on streets made up here.
class LevelCheckerScenarioTest : public ::testing::Test {
protected:
    // The call inside needs its testsupport:: prefix: without it the name would find this member,
    // which takes one argument and hides the function in the namespace.
    fs::path ContentWithUsaLevels(const nlohmann::json& levels) {
        return testsupport::ContentWithUsaLevels(folder.Path(), levels);
    }
    // Entries of both lists start with a distance along the street, so "20_100" puts object 100 at
    // 20 and "26_3_3" is a scan at 26. The length is fixed at 60, which is why the callers end
    // their placements with "60_0".
    static nlohmann::json Street(int level, std::vector<std::string> placements, std::vector<std::string> scans) {
        return {{"level", level},       {"map", 0},
                {"totalDistance", 60}, {"object", std::move(placements)},
                {"enermyDataString", std::move(scans)}};
    }

    tiptoe_test::TempFolder folder;
};

/// The report without the game's error lines, which stand indented under their level's line.
std::string WithoutGameLines(const std::string& report) {
    std::string kept;
    std::size_t start = 0;
    // Each pass handles one line ending in a newline, and text after the last newline is dropped.
    // "USA 6 passed\n  [error] x\n1 passed\n" comes back as "USA 6 passed\n1 passed\n".
    for (std::size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1) {
        // The length end + 1 - start takes the newline along, so kept lines stay separate and can
        // be compared with literals that end in "\n".
        if (report.compare(start, 2, "  ") != 0) kept += report.substr(start, end + 1 - start);
    }
    return kept;
}

TEST_F(LevelCheckerScenarioTest, ShippedStreetsArePlayedOneLineEachAndAllWon) {
    testsupport::GameRun run = testsupport::RunGameBinary("--check-levels USA:1-2,Japan:60");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(WithoutGameLines(run.output),
              "USA 1 passed: won at 100.1 of 100.0, narrowest window 360 ms (cover); cover 360 ms\n"
              "USA 2 passed: won at 110.1 of 110.0, narrowest window 280 ms (jump); cover 360, jump 280 ms\n"
              "JAPAN 60 passed: won at 361.0 of 361.0, narrowest window 280 ms (jump); cover 340, jump 280, "
              "switch 320 ms\n"
              "3 passed, 0 failed\n");
}

TEST_F(LevelCheckerScenarioTest, ABotThatPressesLateLosesWhereTheWindowIsNarrowerThanItsLateness) {
    // USA 2's obstacles leave 280 ms to jump: aiming at the middle, a hand 40 to 60 ms late
    // clears them, one 160 ms late does not; the same seed draws the same lateness.
    const auto line = [](const std::string& options) {
        return WithoutGameLines(testsupport::RunGameBinary("--check-levels USA:2 " + options).output);
    };
    EXPECT_EQ(line("--reaction 40 --jitter 20 --seed 3"),
              "USA 2 passed: won at 110.1 of 110.0, narrowest window 280 ms (jump); cover 360, jump 280 ms\n"
              "1 passed, 0 failed\n");
    const std::string late = line("--reaction 160 --seed 3");
    EXPECT_TRUE(late.starts_with("USA 2 failed: ran into an obstacle at ")) << late;
    EXPECT_EQ(line("--reaction 60 --jitter 30 --seed 4"), line("--reaction 60 --jitter 30 --seed 4"));
}

TEST_F(LevelCheckerScenarioTest, LevelsPlayedAtOnceAreReportedInLevelOrderAsOneAtATime) {
    const std::string levels = "--check-levels France:1-4,Japan:900,USA:3";
    testsupport::GameRun alone = testsupport::RunGameBinary(levels + " --jobs 1");
    testsupport::GameRun together = testsupport::RunGameBinary(levels + " --jobs 3");
    EXPECT_EQ(alone.status, 1);
    EXPECT_EQ(together.status, alone.status);
    EXPECT_EQ(together.output, alone.output);
    const std::string report = WithoutGameLines(alone.output);
    EXPECT_TRUE(report.starts_with("FRANCE 1 passed: ")) << alone.output;
    EXPECT_TRUE(report.ends_with("JAPAN: no such levels\nUSA 3 passed: won at 125.1 of 125.0, narrowest window "
                                 "280 ms (jump); cover 360, jump 280 ms\n5 passed, 1 failed\n"))
        << alone.output;
}

TEST_F(LevelCheckerScenarioTest, PortalLevelsSayTheirBonusRunsAndBonusStreetsArePlayedOnTheirOwn) {
    testsupport::GameRun run = testsupport::RunGameBinary("--check-levels USA:6,bonus:3");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(WithoutGameLines(run.output),
              "USA 6 passed: won at 160.1 of 160.0, bonus run 1 of 1, narrowest window 280 ms (jump); cover 380, "
              "jump 280 ms\n"
              "BONUS 3 passed: reached the exit at 100.0 of 100.0 in 19.8 s\n"
              "2 passed, 0 failed\n");
}

TEST_F(LevelCheckerScenarioTest, AnEndlessRunIsPlayedStreetAfterStreetOverEveryRegion) {
    testsupport::GameRun run = testsupport::RunGameBinary("--check-levels endless:4");
    EXPECT_EQ(run.status, 0) << run.output;
    // Four streets drawn from the three regions; which ones is the seed's.
    EXPECT_TRUE(run.output.starts_with("ENDLESS 4 passed: crossed 4 streets (")) << run.output;
    EXPECT_NE(run.output.find("), score "), std::string::npos) << run.output;
    EXPECT_TRUE(run.output.ends_with("\n1 passed, 0 failed\n")) << run.output;
}

TEST_F(LevelCheckerScenarioTest, AStreetNobodyCanWinFailsTheCheckAndSaysWhy) {
    // Level 3 has two cones closer together than one jump lasts and double jumps can mend;
    // level 4 a scan with no cover anywhere; level 5 is fine.
    nlohmann::json levels = nlohmann::json::array({
        Street(3, {"20_100", "20.6_100", "21.2_100", "21.8_100", "22.4_100", "23_100", "23.6_100", "24.2_100",
                   "24.8_100", "25.4_100", "26_100", "60_0"},
               {"40_3_3"}),
        Street(4, {"30_11", "60_0"}, {"15_3_3"}),
        Street(5, {"20_100", "30_200", "60_0"}, {"26_3_3"}),
        Street(6, {"30_9999", "60_0"}, {}),
    });
    fs::path content = ContentWithUsaLevels(levels);
    testsupport::GameRun run = testsupport::RunGameBinary("--assets " + content.string() + " --check-levels USA");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("USA 3 failed: ran into an obstacle at "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("USA 4 failed: seen by the watcher at "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("USA 5 passed: "), std::string::npos) << run.output;
    // The game's error lines stand under the line of the level they came from.
    const std::size_t sixth = run.output.find("USA 6 passed: ");
    EXPECT_NE(sixth, std::string::npos) << run.output;
    // The search starts at level 6's own line, so the same error printed further up would not
    // satisfy it. The unknown id is only reported: level 6 still passes, and with level 5 it makes
    // the two passes in the summary.
    EXPECT_NE(run.output.find("\n  [error] dont exist npc id 9999\n", sixth), std::string::npos) << run.output;
    EXPECT_TRUE(run.output.ends_with("\n2 passed, 2 failed\n")) << run.output;
}

}  // namespace
