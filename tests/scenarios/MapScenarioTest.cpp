/*
 * Drives the map and the level grid through the real game binary, started as a process of its own
 * with a saved record and a script of clicks, waits and expectations. The tests chain the shared
 * script openings with their own steps, then judge the run by its exit status, its output and the
 * records it prints. Status 0 means that the script ran through with every expectation met, while
 * a click on something that cannot be tapped ends it with status 3 and a message naming the script
 * line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ContentFolder.h"
#include "support/RecordedRun.h"
#include "support/TempFolder.h"
#include "support/WinningRuns.h"

namespace {

/// The map and the level grid on the game binary, from the home tab bar.
class MapScenarioTest : public ::testing::Test {
protected:
    // The record is the save the game starts from, and options are extra command-line arguments.
    // Note the order: options come last here but before the script in PlayFromRecord.
    testsupport::GameRun Play(const nlohmann::json& record, const std::string& script,
                              const std::string& options = "") {
        return testsupport::PlayFromRecord(folder, record, options, script);
    }
    // GoogleTest builds a new fixture for every test, so no two tests share a folder, though the
    // cases looped over inside one test do.
    tiptoe_test::TempFolder folder;
};

constexpr const char* OPEN_THE_MAP =
    "wait-until homeScreenPanel/startBtn active 20\n"
    "click homeTabGroup/mapBtn\n"
    "wait 0.5\n"
    "expect homeScreenPanel inactive\n"
    "expect mapPanel active\n";
constexpr const char* OPEN_THE_USA_GRID =
    "click mapPanel/USA\n"
    "wait 0.5\n";

// usaLevel is the next level to play, so 100 means that 99 are done, one short of what France asks
// for.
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
    // The refused click stops the script, so the quit after it is not reached and the status is 3
    // rather than 0.
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("script:12: mapPanel/FRANCE: not interactable"), std::string::npos)
        << "the locked card cannot be tapped, and every expectation before the tap held: " << run.output;
}

// With 101 as the next level a hundred are done. France's own progress is separate: franceLevel 3
// makes the third button of its grid open for play.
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
    // Three levels done: level 2, picked again, pays half its gold and moves nothing on.
    testsupport::GameRun run = Play({{"usaLevel", 4}, {"gold", 50}},
                                    std::string(OPEN_THE_MAP) + OPEN_THE_USA_GRID +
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
    // The script prints the record twice: once with the win panel open, when the street's coins
    // are already counted, and once back home after the claim.
    std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 2u) << run.output;
    // Taking the difference of the two records leaves out the 50 gold at the start and the coins
    // picked up on the way, so only the claim is compared.
    EXPECT_EQ(records[1]["gold"].get<int>() - records[0]["gold"].get<int>(), testsupport::ShippedWinGold(0, 2) / 2)
        << "the claim, beyond the street's coins";
    // A replay must leave the progress alone: level 4 is still the next one.
    EXPECT_EQ(records[1]["usaLevel"], 4);
}

// The map is read at 99/100, the last level is won, and the map is read again at 100/100 in the
// same process, so the unlocking has to show without a restart.
TEST_F(MapScenarioTest, WinningTheHundredthUsaLevelOpensFrance) {
    // A hundred USA streets of 20 units with nothing on them but the flag.
    nlohmann::json levels = nlohmann::json::array();
    // The flag stands at 20, the full length of the street, so the cat wins by running straight on
    // and the script needs no taps between the start and the win panel.
    for (int level = 1; level <= 100; ++level) {
        levels.push_back({{"level", level}, {"map", 0}, {"totalDistance", 20}, {"object", {"20_0"}}});
    }
    // The made-up levels go into a content folder inside the test's own folder, and the game is
    // pointed at it with --assets.
    const std::string content = testsupport::ContentWithUsaLevels(folder.Path(), levels).string();
    testsupport::GameRun run = Play({{"usaLevel", 100}},
                                    std::string(OPEN_THE_MAP) +
                                        "expect mapPanel/FRANCE/processTxt text=99/100\n"
                                        "click homeTabGroup/gameplayBtn\n"
                                        "wait 0.5\n"
                                        "click homeScreenPanel/startBtn\n"
                                        "wait-until winPanel/claimBtn active 25\n"
                                        "click winPanel/claimBtn\n"
                                        "wait-until homeScreenPanel/startBtn active 10\n"
                                        "click homeTabGroup/mapBtn\n"
                                        "wait 0.5\n"
                                        "expect mapPanel/FRANCE/processTxt text=100/100\n"
                                        "expect mapPanel/FRANCE/descriptionTxt inactive\n"
                                        "expect mapPanel/FRANCE/lockIcon inactive\n"
                                        "click mapPanel/FRANCE\n"
                                        "wait 0.5\n"
                                        "expect selectLevelPanel/regionName text=FRANCE\n"
                                        "expect selectLevelPanel/levelBtn1 interactable\n"
                                        "quit\n",
                                    "--ad-seconds 1 --assets " + content);
    EXPECT_EQ(run.status, 0) << run.output;
}

// The record starts at 9 adverts of 10, so a single one decides: watched to its end it makes 10
// and opens Japan, closed early it leaves 9 and the locks in place.
TEST_F(MapScenarioTest, TheTenthAdvertWatchedToItsEndOpensJapanAndOneClosedEarlyDoesNotCount) {
    // A case pairs the way the advert ends with the count and the lock state expected afterwards.
    // The then steps run after those checks and before the record is printed.
    struct Case {
        const char* ads;
        int watched;
        const char* locks;  ///< the state of the hint, the advert button and the lock
        const char* then;
    };
    const Case cases[] = {
        {"complete", 10, "inactive",
         "click mapPanel/JAPAN\n"
         "wait 0.5\n"
         "expect selectLevelPanel/regionName text=JAPAN\n"},
        {"skip", 9, "active", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        const std::string count = std::to_string(c.watched);
        // The leading space and the line break let this finish each of the three expectations
        // below, which differ only in the element they name.
        const std::string locks = std::string(" ") + c.locks + "\n";
        // The first rewarded advert at this seed finds no fill; the retry has one 15 s later.
        testsupport::GameRun run = Play({{"watchAddsUnlockMapCount", 9}},
                                        std::string(OPEN_THE_MAP) +
                                            "expect mapPanel/JAPAN/processTxt text=9/10\n"
                                            "wait 15\n"
                                            "click mapPanel/JAPAN/adsBtn\n"
                                            "wait-until testAdvert active 5\n"
                                            "wait-until testAdvert inactive 5\n"
                                            "wait 0.3\n"
                                            "expect mapPanel/JAPAN/processTxt text=" +
                                            count + "/10\n" + "expect mapPanel/JAPAN/descriptionTxt" + locks +
                                            "expect mapPanel/JAPAN/adsBtn" + locks +
                                            "expect mapPanel/JAPAN/lockIcon" + locks + c.then +
                                            "record\n"
                                            "quit\n",
                                        std::string("--ad-seconds 1 --ads ") + c.ads);
        // A failed run leaves the test here, since there may be no printed record to read below.
        ASSERT_EQ(run.status, 0) << run.output;
        // The saved count is checked as well as the label on the map, so that a label which moved
        // without the record would be caught.
        EXPECT_EQ(testsupport::PrintedRecord(run.output)["watchAddsUnlockMapCount"], c.watched);
    }
}

// With three levels done the fourth button is open, being the next to play, and the fifth is the
// first that is locked.
TEST_F(MapScenarioTest, LevelsPastTheHighestUnlockedOneCannotBePicked) {
    testsupport::GameRun run = Play({{"usaLevel", 4}}, std::string(OPEN_THE_MAP) + OPEN_THE_USA_GRID +
                                                           "expect selectLevelPanel/levelBtn4 interactable\n"
                                                           "click selectLevelPanel/levelBtn5\n"
                                                           "quit\n");
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("script:9: selectLevelPanel/levelBtn5: not interactable"), std::string::npos)
        << run.output;
}

// The tap is aimed by position, not by name, so it proves the scrolling. On a screen of 1080 by
// 1920 units, four columns take 4 x 200 + 3 x 40 = 920 and leave 80 at each side. The second
// button's centre is then at 80 + 240 + 100 = 420, or 0.3889 of the width, and the second row's at
// 320 + 240 + 100 = 660, or 0.34375 of the height.
TEST_F(MapScenarioTest, TheGridScrollsTheRowOfTheHighestUnlockedLevelToTheSecondRow) {
    // 38 is open: its row (37 to 40) is brought to the second visible row. The tap is where the
    // grid's template puts the second button of the second row on a 9:16 screen: columns of 200
    // units with 40 between them, rows of 200 with 40 between them from 320 units below the top.
    testsupport::GameRun run = Play({{"usaLevel", 38}}, std::string(OPEN_THE_MAP) + OPEN_THE_USA_GRID +
                                                            "tap 0.3889 0.34375\n"
                                                            "wait 0.5\n"
                                                            "expect selectLevelPanel inactive\n"
                                                            "expect topbarPanel/curLevelTxt text=38\n"
                                                            "quit\n");
    // The script expects level 38 in the top bar, so a grid resting on another row would open a
    // different level or none, and the run would not end with 0.
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
