#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"
#include "support/WinningRuns.h"

namespace {

/// The game binary with the desktop's test adverts: the loading screen's advert, the
/// interstitial pacing of "AdsConfig", the fail popup's advert continue, and every flow
/// with no advert to be had. Test adverts run 1 s; the street is USA level 3, where a
/// cat that does nothing is caught within a few seconds.
class AdvertScenarioTest : public ::testing::Test {
protected:
    testsupport::GameRun Play(const std::string& options, const std::string& script, int level = 3) {
        std::filesystem::create_directories(data);
        nlohmann::json record = {{"usaLevel", level}, {"gold", 50}};
        std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
        return testsupport::RunGameBinary("--headless --seed 7 --ad-seconds 1 " + options + " --data-dir " +
                                          data.string() + " --script " +
                                          folder.Write("run.txt", script).string());
    }
    /// The option that paces interstitials 45 s apart.
    std::string PacedBy45Seconds() {
        return "--remote-config " +
               folder.Write("remote.json", R"({"AdsConfig": "{\"level\":0,\"time\":45}"})").string();
    }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    tiptoe_test::TempFolder folder;
    std::filesystem::path data = folder.Path() / "data";
};

/// Start a run and let the watcher catch the cat.
constexpr const char* LOSE_A_RUN =
    "wait-until homeScreenPanel/startBtn active 10\n"
    "click homeScreenPanel/startBtn\n"
    "wait-until failPopup active 30\n";

/// The loading screen's advert, shown at 6 s of game time, runs its second and gives way
/// to the home screen.
constexpr const char* PAST_THE_LOADING_ADVERT =
    "wait-until testAdvert active 10\n"
    "wait-until testAdvert inactive 5\n"
    "wait-until homeScreenPanel/startBtn active 5\n";

TEST_F(AdvertScenarioTest, TheLoadingScreenShowsAnAdvertWhenOneIsReadyThenTheHomeScreen) {
    testsupport::GameRun run = Play(PacedBy45Seconds(),
                                    "wait 0.1\n"
                                    "expect testAdvert inactive\n"
                                    "expect loadingScenceBar active\n"
                                    "wait-until testAdvert active 10\n"
                                    "expect testAdvert/closeBtn active\n"
                                    "expect testAdvert/skipBtn inactive\n" +
                                        std::string(PAST_THE_LOADING_ADVERT) + "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run.output, "] Show interstitial"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "] app event start_game"), 1) << run.output;
}

TEST_F(AdvertScenarioTest, InterstitialsKeepTheRemotePacingAcrossSceneLoads) {
    // With 45 s between interstitials: the loading screen's at 6 s of game time, none for
    // a give-up about 30 s later, another for one about 50 s after the first.
    testsupport::GameRun run = Play(PacedBy45Seconds(), std::string(PAST_THE_LOADING_ADVERT) +
                                                            "click homeScreenPanel/startBtn\n"
                                                            "wait 24\n"
                                                            "expect failPopup active\n"
                                                            "click failPopup/closeBtn\n"
                                                            "wait-until homeScreenPanel/startBtn active 10\n"
                                                            "expect testAdvert inactive\n"
                                                            "wait 5\n"
                                                            "click homeScreenPanel/startBtn\n"
                                                            "wait 15\n"
                                                            "expect failPopup active\n"
                                                            "click failPopup/closeBtn\n"
                                                            "expect testAdvert active\n"
                                                            "wait-until homeScreenPanel/startBtn active 10\n"
                                                            "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run.output, "] Show interstitial"), 2) << run.output;
    EXPECT_EQ(Count(run.output, "] app event start_game"), 1) << "once per app start, not per scene load";
}

/// USA level 3, played after levels 1 and 2: cones at 18, 48, 84 and 114, cover at 34 and
/// 100 for the scans, a feint at 70 and a gift box at 55, whose gift (drawn by the run)
/// holds the street for 1 s of real time while it is tried on.
const std::string WIN_USA_LEVEL_THREE_AFTER_TWO =
    "click homeScreenPanel/startBtn\n"
    "wait 3.3\n"
    "tap 0.7 0.6\n"
    "wait 3.51\n" +
    testsupport::SIT_OUT_A_SCAN +
    "wait 2.49\n"
    "tap 0.7 0.6\n"
    "wait 8.16\n"
    "tap 0.7 0.6\n"
    "wait 3.51\n" +
    testsupport::SIT_OUT_A_SCAN +
    "wait 2.49\n"
    "tap 0.7 0.6\n"
    "wait-until winPanel active 15\n";

TEST_F(AdvertScenarioTest, WinsShowAnInterstitialOnlyWhenThePacingAllowsAndABonusWantsAnAdvert) {
    // 45 s between interstitials, and none ready on the loading screen (slow loads). The
    // win sequences end at 47, 86 and 130 s of game time: the first shows one, the second
    // (39 s on) none, the third (82 s after the first) another. The first level's bonus is
    // free; the third's is paid for a watched advert.
    testsupport::GameRun run = Play(PacedBy45Seconds() + " --ad-latency 8",
                                    "wait-until homeScreenPanel/startBtn active 15\n"
                                    "expect testAdvert inactive\n" +
                                        testsupport::WIN_USA_LEVEL_ONE +
                                        "wait-until testAdvert active 10\n"
                                        "wait-until winPanel/claimBonusBtn active 10\n"
                                        "expect winPanel/claimBonusBtn/adsMark inactive\n"
                                        "click winPanel/claimBonusBtn\n"
                                        "wait-until homeScreenPanel/startBtn active 10\n" +
                                        testsupport::WIN_USA_LEVEL_TWO +
                                        "wait-until winPanel/claimBtn active 10\n"
                                        "expect testAdvert inactive\n"
                                        "click winPanel/claimBtn\n"
                                        "wait-until homeScreenPanel/startBtn active 10\n" +
                                        WIN_USA_LEVEL_THREE_AFTER_TWO +
                                        "wait-until testAdvert active 10\n"
                                        "wait-until testAdvert inactive 5\n"
                                        "wait-until winPanel/claimBtn active 10\n"
                                        "expect winPanel/claimBonusBtn/adsMark active\n"
                                        "click winPanel/claimBonusBtn\n"
                                        "expect testAdvert/skipBtn active\n"
                                        "wait-until testAdvert inactive 5\n"
                                        "wait-until homeScreenPanel/startBtn active 10\n"
                                        "quit\n",
                                    1);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run.output, "] Show interstitial"), 2) << run.output;
    EXPECT_EQ(Count(run.output, "] rewarded paid"), 1) << "the third win's bonus, for a watched advert";
}

TEST_F(AdvertScenarioTest, AFreshInstallSeesOneInterstitialInItsFirstThreeLevelsAndEveryRewardedItAsksFor) {
    // The in-app pacing, 120 s, with the first interstitial due at 60 s of game time: none on
    // the loading screen (6 s) or over the first win (47 s), one over the second (86 s), none
    // over the third (130 s). The third's bonus advert, asked for right after, still shows.
    testsupport::GameRun run = testsupport::RunGameBinary(
        "--headless --seed 7 --ad-seconds 1 --data-dir " + data.string() + " --script " +
        folder.Write("run.txt", "wait-until homeScreenPanel/startBtn active 15\n"
                                "expect testAdvert inactive\n" +
                                    testsupport::WIN_USA_LEVEL_ONE +
                                    "wait-until winPanel/claimBonusBtn active 10\n"
                                    "expect testAdvert inactive\n"
                                    "click winPanel/claimBonusBtn\n"
                                    "wait-until homeScreenPanel/startBtn active 10\n" +
                                    testsupport::WIN_USA_LEVEL_TWO +
                                    "wait-until testAdvert active 10\n"
                                    "wait-until testAdvert inactive 5\n"
                                    "wait-until winPanel/claimBtn active 10\n"
                                    "click winPanel/claimBtn\n"
                                    "wait-until homeScreenPanel/startBtn active 10\n" +
                                    WIN_USA_LEVEL_THREE_AFTER_TWO +
                                    "wait-until winPanel/claimBtn active 10\n"
                                    "expect testAdvert inactive\n"
                                    "click winPanel/claimBonusBtn\n"
                                    "expect testAdvert/skipBtn active\n"
                                    "wait-until testAdvert inactive 5\n"
                                    "wait-until homeScreenPanel/startBtn active 10\n"
                                    "quit\n")
                .string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run.output, "] Show interstitial"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "] rewarded paid"), 1) << run.output;
}

TEST_F(AdvertScenarioTest, WithNoAdvertToBeHadEveryFlowGoesOn) {
    // A win whose bonus wants an advert, then a lost run whose advert continue does too.
    testsupport::GameRun run = Play("--ads nofill",
                                    "wait 7\n"
                                    "expect testAdvert inactive\n"
                                    "wait-until homeScreenPanel/startBtn active 5\n" +
                                        testsupport::WIN_USA_LEVEL_TWO +
                                        "wait-until winPanel/claimBtn active 10\n"
                                        "click winPanel/claimBonusBtn\n"
                                        "wait 1\n"
                                        "expect winPanel active\n"
                                        "click winPanel/claimBtn\n" +
                                        LOSE_A_RUN +
                                        "expect failPopup/continueBtn active\n"
                                        "click failPopup/continueBtn\n"
                                        "wait 1\n"
                                        "expect failPopup active\n"
                                        "click failPopup/closeBtn\n"
                                        "wait-until homeScreenPanel/startBtn active 10\n"
                                        "expect testAdvert inactive\n"
                                        "quit\n",
                                    2);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Count(run.output, "] Show interstitial"), 0) << run.output;
    EXPECT_GT(Count(run.output, "] Failed to load interstitial: No fill."), 0) << run.output;
}

TEST_F(AdvertScenarioTest, ARewardedContinueSkippedPaysNothingAndOneWatchedThroughContinues) {
    struct Case {
        const char* ads;
        const char* after;
    };
    const Case cases[] = {
        {"skip", "expect failPopup active\nexpect failPopup/buyContinueBtn active\n"},
        {"complete", "expect failPopup inactive\n"},
    };
    for (const Case& c : cases) {
        // The first rewarded load at this seed finds no fill; the retry comes 15 s later.
        testsupport::GameRun run = Play(std::string("--ads ") + c.ads, std::string(LOSE_A_RUN) +
                                                                           "wait 15\n"
                                                                           "click failPopup/continueBtn\n"
                                                                           "wait 2\n" +
                                                                           c.after + "quit\n");
        ASSERT_EQ(run.status, 0) << c.ads << "\n" << run.output;
        EXPECT_EQ(Count(run.output, "] rewarded paid"), 1) << c.ads;
    }
}

}  // namespace
