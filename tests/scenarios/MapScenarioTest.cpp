#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RecordedRun.h"
#include "support/TempFolder.h"
#include "support/WinningRuns.h"

namespace {

/// The map and the level grid on the game binary, from the home tab bar.
class MapScenarioTest : public ::testing::Test {
protected:
    testsupport::GameRun Play(const nlohmann::json& record, const std::string& script) {
        return testsupport::PlayFromRecord(folder, record, "", script);
    }
    tiptoe_test::TempFolder folder;
};

constexpr const char* OPEN_THE_MAP =
    "wait-until homeScreenPanel/startBtn active 20\n"
    "click homeTabGroup/mapBtn\n"
    "wait 0.5\n"
    "expect homeScreenPanel inactive\n"
    "expect mapPanel active\n";

TEST_F(MapScenarioTest, NinetyNineCompletedUsaLevelsLeaveFranceLockedAtNinetyNine) {
    testsupport::GameRun run = Play({{"usaLevel", 100}},
                                    std::string(OPEN_THE_MAP) +
                                        "expect mapPanel/FRANCE/processTxt text=99/100\n"
                                        "expect mapPanel/FRANCE/descriptionTxt active\n"
                                        "expect mapPanel/FRANCE/lockIcon active\n"
                                        "expect mapPanel/USA/descriptionTxt inactive\n"
                                        "expect mapPanel/JAPAN/processTxt text=0/10\n"
                                        "expect mapPanel/JAPAN/adsBtn active\n"
                                        "click mapPanel/FRANCE\n"
                                        "quit\n");
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("FRANCE"), std::string::npos) << "the locked card cannot be tapped: " << run.output;
}

TEST_F(MapScenarioTest, AHundredCompletedUsaLevelsOpenFranceAndItsGrid) {
    testsupport::GameRun run = Play({{"usaLevel", 101}, {"franceLevel", 3}},
                                    std::string(OPEN_THE_MAP) +
                                        "expect mapPanel/FRANCE/processTxt text=100/100\n"
                                        "expect mapPanel/FRANCE/descriptionTxt inactive\n"
                                        "click mapPanel/FRANCE\n"
                                        "wait 0.5\n"
                                        "expect selectLevelPanel/regionName text=FRANCE\n"
                                        "expect selectLevelPanel/levelBtn3 interactable\n"
                                        "click selectLevelPanel/backBtn\n"
                                        "wait 0.2\n"
                                        "expect selectLevelPanel inactive\n"
                                        "expect mapPanel active\n"
                                        "quit\n");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(MapScenarioTest, AReplayPickedInTheGridIsPlayedAndPaysHalf) {
    // Three levels done: level 2, picked again, pays half its 110 gold and moves nothing on.
    testsupport::GameRun run = Play({{"usaLevel", 4}, {"gold", 50}},
                                    std::string(OPEN_THE_MAP) +
                                        "click mapPanel/USA\n"
                                        "wait 0.5\n"
                                        "click selectLevelPanel/levelBtn2\n"
                                        "wait 0.5\n"
                                        "expect mapPanel inactive\n"
                                        "expect topbarPanel/curLevelTxt text=2\n"
                                        "expect topbarPanel/nextLevelTxt text=3\n" +
                                        testsupport::WIN_USA_LEVEL_TWO +
                                        "wait-until winPanel/claimBtn active 10\n"
                                        "wait 0.5\n"
                                        "record\n"
                                        "click winPanel/claimBtn\n"
                                        "wait-until homeScreenPanel/startBtn active 10\n"
                                        "record\n"
                                        "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 2u) << run.output;
    EXPECT_EQ(records[1]["gold"].get<int>() - records[0]["gold"].get<int>(), 110 / 2) << "the claim, beyond the street's coins";
    EXPECT_EQ(records[1]["usaLevel"], 4);
}

}  // namespace
