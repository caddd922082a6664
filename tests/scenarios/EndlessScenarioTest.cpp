/*
 * Plays the endless mode by feeding text scripts to the game binary, then judges each run by its
 * exit status, its output and the player records it prints. Play puts a prepared record and the
 * script into a temporary folder and starts the game on them. Three of the tests begin with the
 * shared script that ends on the lost-run popup at score 4, and append their own way out of it.
 * Where gold matters, a script prints the record before and after the payment, and the test
 * compares the two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TapsAroundAnAdvert.h"
#include "support/TempFolder.h"

namespace {

/// The endless mode on the game binary, from a record with nine completed USA levels whose
/// region of normal play is France. With seed 3 the first street drawn is USA level 1
/// (cover at 15, 45 and 75, scans waking at 11, 41 and 71): this cat sits behind each cover
/// through its scan, crosses the street (4 points) and is caught on the next one.
class EndlessScenarioTest : public ::testing::Test {
protected:
    // Can be called repeatedly within one test: prefs.json and the script are overwritten in the
    // same folder, so each call puts the starting record back first.
    testsupport::GameRun Play(const std::string& script) {
        // An ofstream does not create missing folders; without this the record would silently not
        // be written.
        std::filesystem::create_directories(data);
        // The best score starts at 2, below the 4 these runs reach, so that a raised best score
        // can be told from an untouched one.
        nlohmann::json record = {{"usaLevel", 10}, {"map", 1}, {"gold", 50}, {"besScoreEndlessMode", 2}};
        // The record goes in as a string inside the outer object, hence the two dumps. The
        // temporary stream closes at the end of the statement, so the file is complete before the
        // game starts.
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
        // Interstitials 30 s apart, so the loading screen and a decline both show one.
        const std::string paced = folder.Write("remote.json", R"({"AdsConfig": "{\"level\":0,\"time\":30}"})").string();
        return testsupport::RunGameBinary("--headless --seed 3 --ads complete --ad-seconds 1 --remote-config " + paced +
                                          " --data-dir " + data.string() + " --script " +
                                          folder.Write("run.txt", script).string());
    }
    // Must stay declared before `data`, whose initializer calls folder.Path(); members are
    // initialized in declaration order.
    tiptoe_test::TempFolder folder;
    std::filesystem::path data = folder.Path() / "data";
};

/// From the home screen into an endless run that crosses USA level 1 and is then lost.
constexpr const char* SCORE_FOUR_AND_LOSE =
    "wait-until homeScreenPanel/endLessBtn active 20\n"
    "click homeScreenPanel/endLessBtn\n"
    "wait 0.5\n"
    "expect homeScreenPanel inactive\n"
    "expect endlessModePanel/claimRewardPoint text=10\n"
    "click endlessModePanel/startBtn\n"
    "wait 2.9\n"
    "hold 0.2 0.6 5.8\n"
    "wait 6.0\n"
    "hold 0.2 0.6 6\n"
    "wait 6.0\n"
    "hold 0.2 0.6 6.5\n"
    "expect failEndlessPopup inactive\n"
    "wait-until failEndlessPopup active 60\n"
    "expect topbarPanel/playerScoreTxt text=x 4\n"
    "expect failEndlessPopup/scoreTxt text=x 4\n"
    "expect failEndlessPopup/bestScoreTxt text=x 2\n";

// The waits bracket the close button's delay: still hidden 1.9 s after the popup was seen, there
// within another 0.3 s. Declining swaps the continue offer for the result and brings up an advert.
// The result then offers 12 (3 x 4) plainly or 36 (9 x 4) as the bonus, with the plain button
// showing up later than the bonus one.
TEST_F(EndlessScenarioTest, ALostRunDeclinedAfterTwoSecondsPaysThreeTimesTheScoreAndComesBackToTheEndlessCard) {
    testsupport::GameRun run = Play(std::string(SCORE_FOUR_AND_LOSE) +
                                    "wait 1.9\n"
                                    "expect failEndlessPopup/closeBtn inactive\n"
                                    "wait-until failEndlessPopup/closeBtn active 0.3\n"
                                    "log\n"
                                    "click failEndlessPopup/closeBtn\n"
                                    "expect failEndlessPopup/continueOb inactive\n"
                                    "expect failEndlessPopup/processSkinOb active\n"
                                    "expect testAdvert active\n"
                                    "wait-until failEndlessPopup/claimBonusBtn active 5\n"
                                    "expect failEndlessPopup/claimBtn inactive\n"
                                    "expect failEndlessPopup/amountClaimTxt text=12\n"
                                    "expect failEndlessPopup/amountClaimBonusTxt text=36\n"
                                    "wait-until failEndlessPopup/claimBtn active 2.5\n"
                                    "record\n"
                                    "click failEndlessPopup/claimBtn\n"
                                    "wait-until endlessModePanel active 10\n"
                                    "expect homeScreenPanel inactive\n"
                                    "expect topbarPanel/playerScoreTxt text=x 0\n"
                                    "expect endlessModePanel/claimRewardPoint text=10\n"
                                    "record\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    // Has to be an ASSERT, since the lines below index both records.
    ASSERT_EQ(records.size(), 2u) << run.output;
    // Measured against the record printed just before the claim, not the 50 the run began with, so
    // only what the claim added counts: 12.
    EXPECT_EQ(records[1]["gold"], records[0]["gold"].get<int>() + 3 * 4);
    EXPECT_EQ(records[0]["besScoreEndlessMode"], 2) << "only a claim raises the best score";
    EXPECT_EQ(records[1]["besScoreEndlessMode"], 4);
    EXPECT_EQ(records[1]["map"], 1) << "an endless run leaves the region of normal play alone";
    EXPECT_EQ(records[1]["usaLevel"], 10);
}

// Each pass replays the whole run from the starting record and moves the tap on the plain claim by
// one frame, to cover the moments around the bonus payment.
TEST_F(EndlessScenarioTest, ThePlainClaimTappedWhileTheBonusPayIsOnItsWayPaysNothing) {
    // Score 4: the bonus pays 36 once its advert has paid; the plain claim's 12 never comes on top.
    for (int frames = 0; frames <= testsupport::FRAMES_AROUND_THE_PAY; ++frames) {
        // Puts the frame count into the failure message, as the passes differ in nothing else.
        SCOPED_TRACE(frames);
        testsupport::GameRun run =
            Play(std::string(SCORE_FOUR_AND_LOSE) +
                 "wait-until failEndlessPopup/claimBtn active 10\n"
                 "record\n"
                 "click failEndlessPopup/claimBonusBtn\n" +
                 testsupport::TapAfterTheAdvertCloses("failEndlessPopup/claimBtn", frames) +
                 "wait-until endlessModePanel active 10\n"
                 "record\n");
        // A failed ASSERT leaves the test body, so the first bad pass also ends the loop.
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
        ASSERT_EQ(records.size(), 2u) << run.output;
        // 9 x 4 = 36; had the plain claim paid as well, the difference would be 48.
        EXPECT_EQ(records[1]["gold"], records[0]["gold"].get<int>() + 9 * 4);
    }
}

// Enters the endless card twice, leaving first with Escape and then with the card's own button.
// The top bar shows the score in place of the distance while the card is open, and the swap back
// is checked after Escape.
TEST_F(EndlessScenarioTest, TheCardsBackButtonAndTheBackKeyReturnToTheHomeScreenInNormalMode) {
    testsupport::GameRun run = Play(
        "wait-until homeScreenPanel/endLessBtn active 20\n"
        "click homeScreenPanel/endLessBtn\n"
        "wait 0.5\n"
        "expect topbarPanel/playerScoreTxt active\n"
        "expect topbarPanel/distanceOb inactive\n"
        "key Escape\n"
        "wait 0.5\n"
        "expect endlessModePanel inactive\n"
        "expect homeScreenPanel active\n"
        "expect topbarPanel/playerScoreTxt inactive\n"
        "expect topbarPanel/distanceOb active\n"
        "click homeScreenPanel/endLessBtn\n"
        "wait 0.5\n"
        "click endlessModePanel/backBtn\n"
        "wait 0.5\n"
        "expect homeScreenPanel active\n"
        "expect homeTabGroup active\n");
    EXPECT_EQ(run.status, 0) << run.output;
}

// Continues twice, then leaves the third popup alone. The offer is still there after 4.9 s and
// gone 0.2 s later, which pins the countdown to about 5 s; the bonus is then claimed.
TEST_F(EndlessScenarioTest, AdvertContinuesAreUnlimitedAndACountdownRunOutLeadsToTheResultWithoutAnAdvert) {
    testsupport::GameRun run = Play(std::string(SCORE_FOUR_AND_LOSE) +
                                    "click failEndlessPopup/continueBtn\n"
                                    "wait-until failEndlessPopup inactive 5\n"
                                    "tap 0.8 0.6\n"
                                    "wait-until failEndlessPopup active 60\n"
                                    "expect failEndlessPopup/continueOb active\n"
                                    "click failEndlessPopup/continueBtn\n"
                                    "wait-until failEndlessPopup inactive 5\n"
                                    "tap 0.8 0.6\n"
                                    "wait-until failEndlessPopup active 60\n"
                                    "log\n"
                                    "wait 4.9\n"
                                    "expect failEndlessPopup/continueOb active\n"
                                    "wait 0.2\n"
                                    "expect failEndlessPopup/continueOb inactive\n"
                                    "expect failEndlessPopup/closeBtn inactive\n"
                                    "expect testAdvert inactive\n"
                                    "wait-until failEndlessPopup/claimBonusBtn active 3\n"
                                    "record\n"
                                    "click failEndlessPopup/claimBonusBtn\n"
                                    "wait-until endlessModePanel active 15\n"
                                    "record\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // Searches from the last street on, because interstitials shown earlier in the run are
    // legitimate. If the output never mentions a street, rfind returns npos and substr throws,
    // which fails the test too.
    const std::string sinceLastStreet = run.output.substr(run.output.rfind("endless street"));
    EXPECT_EQ(sinceLastStreet.find("] Show interstitial"), std::string::npos) << "no interstitial for a countdown run out";
    std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 2u) << run.output;
    const int score = 4;  // the continued streets add none for this cat
    EXPECT_EQ(records[1]["gold"], records[0]["gold"].get<int>() + 9 * score);
    // The bonus claim raises the best score from 2 to 4, just as the plain claim does in the first
    // test.
    EXPECT_EQ(records[1]["besScoreEndlessMode"], score);
}

}  // namespace
