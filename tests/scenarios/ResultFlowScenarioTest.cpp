#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/ContentFolder.h"
#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TapsAroundAnAdvert.h"
#include "support/TempFolder.h"

namespace {

/// The screens after a run, played by scripts on the game binary: the win panel with its
/// level item and gift, the claims, the fail popup's continues. France is made up here:
/// three short empty streets (a gift box on the first) paying 100, 120 and 140.
class ResultFlowScenarioTest : public ::testing::Test {
protected:
    /// Plays `script` on `record` (a player record as JSON) with the made-up France.
    testsupport::GameRun Play(const nlohmann::json& record, const std::string& script, const std::string& options = "") {
        if (!std::filesystem::exists(content)) {
            testsupport::ShippedContentWith(content, {{"FranceLevelData", FRANCE}, {"WinRewardData", REWARDS}});
        }
        return PlayOn(content.string(), record, script, options);
    }
    /// Plays `script` on `record` with the shipped content.
    testsupport::GameRun PlayShipped(const nlohmann::json& record, const std::string& script,
                                     const std::string& options = "") {
        return PlayOn(TIPTOE_ASSETS_DIR, record, script, options);
    }
    /// The status of item `id` in `record`'s collection; -1 when it has none.
    static int Status(const nlohmann::json& record, int id) {
        for (const nlohmann::json& item : record["collections"]) {
            if (item["id"] == id) return item["status"];
        }
        return -1;
    }
    /// How many gift-box items `record`'s collection holds with `status`.
    static int GiftItems(const nlohmann::json& record, int status) {
        int count = 0;
        for (const nlohmann::json& item : record["collections"]) count += item["unlocktype"] == 4 && item["status"] == status;
        return count;
    }
    /// A France record that has played `completed` levels in all, next to play France `next`.
    static nlohmann::json France(int next, int completed, int gold = 0) {
        return {{"map", 1}, {"franceLevel", next}, {"usaLevel", completed - next + 2}, {"gold", gold}};
    }

    static constexpr const char* FRANCE = R"([
        {"level":1,"map":1,"totalDistance":20,"object":["10_1","20_0"]},
        {"level":2,"map":1,"totalDistance":20,"object":["20_0"]},
        {"level":3,"map":1,"totalDistance":20,"object":["20_0"]}])";
    static constexpr const char* REWARDS = R"([
        {"level":1,"gold":100,"map":1},{"level":2,"gold":120,"map":1},{"level":3,"gold":140,"map":1},
        {"level":1,"gold":10,"map":0},{"level":1,"gold":10,"map":2}])";

    tiptoe_test::TempFolder folder;
    std::filesystem::path data = folder.Path() / "data";
    std::filesystem::path content = folder.Path() / "assets";

    /// Starts the game again on the record the last run left, with the made-up France.
    testsupport::GameRun Restart(const std::string& script) { return Run(content.string(), script, ""); }

private:
    testsupport::GameRun PlayOn(const std::string& content, const nlohmann::json& record, const std::string& script,
                                const std::string& options) {
        folder.Write("data/prefs.json", nlohmann::json{{"PlayerData", record.dump()}}.dump());
        return Run(content, script, options);
    }
    testsupport::GameRun Run(const std::string& content, const std::string& script,
                             const std::string& options) {
        return testsupport::RunGameBinary("--headless --seed 7 --ad-seconds 1 --assets " + content + " --data-dir " + data.string() +
                                          " --script " + folder.Write("run.txt", script).string() + " " + options);
    }
};

/// From the home screen to the win panel's buttons.
constexpr const char* WIN =
    "wait-until homeScreenPanel active 15\n"
    "click homeScreenPanel/startBtn\n"
    "wait-until winPanel/claimBonusBtn active 25\n";
/// The reward panel's decline, once it has popped in.
constexpr const char* DECLINE =
    "wait-until rewardPanel/noThanksBtn active 3\n"
    "click rewardPanel/noThanksBtn\n"
    "wait-until rewardPanel inactive 2\n";
/// A rewarded advert on screen, run to its end or closed.
constexpr const char* WATCH =
    "wait-until testAdvert active 5\n"
    "wait-until testAdvert inactive 5\n"
    "wait 0.5\n";
/// The plain claim, back to a fresh home screen, and the record.
constexpr const char* CLAIM =
    "click winPanel/claimBtn\n"
    "wait-until homeScreenPanel active 10\n"
    "record\n";

TEST_F(ResultFlowScenarioTest, AWinThatReachesALevelItemHandsItOverThenOffersTheGiftBoxFound) {
    // One level done: France 1 makes two, which earns the Croissant Calico; the gift box on
    // the way holds a gift-box item. The first gift is free and its headline is hidden; the
    // next is paid for a watched advert.
    testsupport::GameRun run = Play(France(1, 1),
                                    std::string(WIN) +
                                        "wait-until rewardPanel active 10\n"
                                        "expect rewardPanel/nameTxt text=Croissant Calico\n"
                                        "expect rewardPanel/title inactive\n"
                                        "wait 2.5\n"
                                        "expect rewardPanel/noThanksBtn inactive\n"
                                        "click rewardPanel/claimBtn\n"
                                        "wait-until unlockItemPopup/iconGo active 5\n"
                                        "expect unlockItemPopup/nameItemTxt text=Croissant Calico\n"
                                        "wait-until unlockItemPopup inactive 5\n"
                                        "expect rewardPanel active\n"
                                        "expect rewardPanel/title active\n"
                                        "expect rewardPanel/claimBtn/adsMark active\n"
                                        "click rewardPanel/claimBtn\n" +
                                        WATCH +
                                        "wait-until unlockItemPopup/iconGo active 5\n"
                                        "wait-until unlockItemPopup inactive 5\n" +
                                        CLAIM,
                                    "--ads complete");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 1u) << run.output;
    const nlohmann::json& record = records[0];
    EXPECT_EQ(record["franceLevel"], 2);
    EXPECT_EQ(record["gold"], 100);
    EXPECT_EQ(Status(record, 102), 2) << "the level item, claimed";
    EXPECT_EQ(record["curLevelSkin"], 2);
    EXPECT_FALSE(record["isFirstTimeOpenGift"].get<bool>());
    EXPECT_EQ(GiftItems(record, 2), 1) << "the gift box's item, claimed for an advert";
    EXPECT_EQ(record["levelCollectedGift"], nlohmann::json::parse(R"([{"level":1,"map":1}])"))
        << "the level's gift box is not placed again";
}

TEST_F(ResultFlowScenarioTest, DecliningTheLevelItemStillOffersTheGiftBoxFound) {
    nlohmann::json record = France(1, 1);
    record["isFirstTimeOpenGift"] = false;
    testsupport::GameRun run = Play(record, std::string(WIN) +
                                                "wait-until rewardPanel/noThanksBtn active 10\n"
                                                "expect rewardPanel/nameTxt text=Croissant Calico\n"
                                                "click rewardPanel/noThanksBtn\n"
                                                "wait 0.5\n"
                                                "expect rewardPanel active\n"
                                                "expect rewardPanel/noThanksBtn inactive\n" +
                                                DECLINE + CLAIM);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 1u) << run.output;
    EXPECT_EQ(Status(records[0], 102), 1) << "declined: unlocked, waiting in the collection";
    EXPECT_EQ(GiftItems(records[0], 1), 1) << "the gift box's item was offered too";
}

TEST_F(ResultFlowScenarioTest, ARegionMovesOnOnlyOnceItsLastLevelIsWonAndOnlyIntoAnOpenRegion) {
    // Japan opens at 10 adverts on its card. Nine leave France with its last level to
    // replay, at half its pay.
    struct Case {
        int adverts;
        int mapAfter;
    };
    for (const Case& c : {Case{10, 2}, Case{9, 1}}) {
        SCOPED_TRACE(c.adverts);
        nlohmann::json record = France(2, 30);
        record["watchAddsUnlockMapCount"] = c.adverts;
        std::string script = std::string(WIN) + CLAIM + WIN + CLAIM;
        if (c.mapAfter == 1) script += std::string("wait 0.1\nexpect topbarPanel/curLevelTxt text=3\n") + WIN + CLAIM;
        testsupport::GameRun run = Play(record, script);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
        ASSERT_EQ(records.size(), c.mapAfter == 1 ? 3u : 2u) << run.output;
        EXPECT_EQ(records[0]["franceLevel"], 3) << "France 2 of 3 won";
        EXPECT_EQ(records[0]["map"], 1) << "the last level is still to play";
        EXPECT_EQ(records[0]["gold"], 120);
        EXPECT_EQ(records[1]["franceLevel"], 4);
        EXPECT_EQ(records[1]["map"], c.mapAfter);
        EXPECT_EQ(records[1]["gold"], 260);
        if (c.mapAfter == 1) {
            EXPECT_EQ(records[2]["franceLevel"], 4) << "a replay moves nothing on";
            EXPECT_EQ(records[2]["gold"], 260 + 70) << "a replay pays half";
        }
    }
}

TEST_F(ResultFlowScenarioTest, AWinLeftUnclaimedWhenTheAppClosesIsPaidOnceAtTheNextStart) {
    // France 2 pays 120; the app is closed on its win panel, the level already moved on.
    testsupport::GameRun closed = Play(France(2, 30), std::string(WIN) + "record\nquit\n");
    ASSERT_EQ(closed.status, 0) << closed.output;
    const nlohmann::json onPanel = testsupport::PrintedRecord(closed.output);
    EXPECT_EQ(onPanel["franceLevel"], 3);
    EXPECT_EQ(onPanel["gold"], 0);

    constexpr const char* HOME = "wait-until homeScreenPanel active 15\nrecord\nquit\n";
    const std::string paidLine = "] paid the unclaimed win of the last session: 120 gold";
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        testsupport::GameRun next = Restart(HOME);
        ASSERT_EQ(next.status, 0) << next.output;
        EXPECT_EQ(testsupport::PrintedRecord(next.output)["gold"], 120) << "paid once, never again";
        EXPECT_EQ(next.output.find(paidLine) != std::string::npos, start == 1) << next.output;
        EXPECT_EQ(next.output.find(paidLine), next.output.rfind(paidLine)) << "one line";
    }

    // A claimed win leaves nothing to pay.
    testsupport::GameRun claimed = Play(France(2, 30), std::string(WIN) + CLAIM + "quit\n");
    ASSERT_EQ(claimed.status, 0) << claimed.output;
    testsupport::GameRun after = Restart(HOME);
    EXPECT_EQ(testsupport::PrintedRecord(after.output)["gold"], 120);
    EXPECT_EQ(after.output.find("unclaimed win"), std::string::npos) << after.output;
}

// Each screen's advert choice, with its other button tapped at every frame from the advert's
// close to a little after its pay: exactly one of them pays.
using testsupport::FRAMES_AROUND_THE_PAY;
using testsupport::TapAfterTheAdvertCloses;

TEST_F(ResultFlowScenarioTest, TheWinPanelsPlainClaimTappedWhileTheBonusPayIsOnItsWayPaysNothing) {
    // France 2 pays 120, its bonus 360 once the advert (ready a few seconds after the start) pays.
    for (int frames = 0; frames <= FRAMES_AROUND_THE_PAY; ++frames) {
        SCOPED_TRACE(frames);
        testsupport::GameRun run = Play(France(2, 30),
                                        std::string(WIN) + "wait 6\nclick winPanel/claimBonusBtn\n" +
                                            TapAfterTheAdvertCloses("winPanel/claimBtn", frames) +
                                            "wait-until homeScreenPanel active 10\nrecord\n",
                                        "--ads complete");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(testsupport::PrintedRecord(run.output)["gold"], 360);
    }
}

TEST_F(ResultFlowScenarioTest, TheRewardPanelsDeclineTappedWhileTheClaimIsPaidForOpensTheItemClaimed) {
    // France 1 earns the Croissant Calico (102), claimed for an advert; the gift box's item is
    // offered next and declined.
    nlohmann::json record = France(1, 1);
    record["isFirstTimeOpenGift"] = false;
    for (int frames = 0; frames <= FRAMES_AROUND_THE_PAY; ++frames) {
        SCOPED_TRACE(frames);
        testsupport::GameRun run =
            Play(record,
                 std::string(WIN) +
                     "wait-until rewardPanel/noThanksBtn active 10\nwait 3\nclick rewardPanel/claimBtn\n" +
                     TapAfterTheAdvertCloses("rewardPanel/noThanksBtn", frames) +
                     "wait-until unlockItemPopup/iconGo active 5\n"
                     "expect unlockItemPopup/nameItemTxt text=Croissant Calico\n"
                     "wait-until unlockItemPopup inactive 5\n" +
                     DECLINE + CLAIM,
                 "--ads complete");
        ASSERT_EQ(run.status, 0) << run.output;
        const nlohmann::json after = testsupport::PrintedRecord(run.output);
        EXPECT_EQ(Status(after, 102), 2) << "the level item, claimed";
        EXPECT_EQ(GiftItems(after, 2), 0) << "the gift box's item, declined";
        EXPECT_TRUE(after["levelCollectedGift"].empty());
    }
}

TEST_F(ResultFlowScenarioTest, TheFailPopupsGoldContinueTappedWhileTheAdvertContinueIsPaidSpendsNothing) {
    // USA 3 runs into a traffic cone within seconds; the first rewarded load at this seed finds
    // no fill, the retry comes 15 s later.
    for (int frames = 0; frames <= FRAMES_AROUND_THE_PAY; ++frames) {
        SCOPED_TRACE(frames);
        testsupport::GameRun run =
            PlayShipped({{"usaLevel", 3}, {"gold", 700}},
                        "wait-until homeScreenPanel active 15\n"
                        "click homeScreenPanel/startBtn\n"
                        "wait-until failPopup/continueBtn active 15\n"
                        "wait 16\n"
                        "record\n"
                        "click failPopup/continueBtn\n" +
                            TapAfterTheAdvertCloses("failPopup/buyContinueBtn", frames) +
                            "wait 1\n"
                            "expect failPopup inactive\n"
                            "record\n",
                        "--ads complete");
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
        ASSERT_EQ(records.size(), 2u) << run.output;
        EXPECT_EQ(records[1]["gold"], records[0]["gold"]);
    }
}

TEST_F(ResultFlowScenarioTest, AClaimsGoldIsInTheRecordBeforeItsCoinsLand) {
    // A pause saves the record: one during the coins' flight must find the gold in it. The
    // counter waits for the coins, and the landing adds nothing more.
    testsupport::GameRun run = Play(France(2, 30), std::string(WIN) +
                                                       "click winPanel/claimBtn\n"
                                                       "record\n"
                                                       "expect topbarPanel/goldTxt text=0\n"
                                                       "pause\n"
                                                       "resume\n"
                                                       "wait-until homeScreenPanel active 10\n"
                                                       "record\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 2u) << run.output;
    EXPECT_EQ(records[0]["gold"], 120);
    EXPECT_EQ(records[1]["gold"], 120);
    const nlohmann::json saved = nlohmann::json::parse(
        nlohmann::json::parse(folder.Read("data/prefs.json"))["PlayerData"].get<std::string>());
    EXPECT_EQ(saved["gold"], 120);
}

TEST_F(ResultFlowScenarioTest, TheBonusBeyondTheFirstLevelPaysThreefoldOnlyForAWatchedAdvert) {
    // France 2 pays 120. A skipped advert pays nothing and leaves both claims on offer. The
    // first rewarded advert takes a few seconds to load after the start.
    struct Case {
        const char* ads;
        int goldAfterAdvert;
        const char* then;
        int goldAfter;
    };
    for (const Case& c : {Case{"complete", 360, "", 360}, Case{"skip", 0, "expect winPanel/claimBonusBtn interactable\n"
                                                                         "click winPanel/claimBtn\n", 120}}) {
        SCOPED_TRACE(c.ads);
        testsupport::GameRun run = Play(France(2, 30),
                                        std::string(WIN) + "wait 6\nclick winPanel/claimBonusBtn\n" + WATCH + "record\n" +
                                            c.then + "wait-until homeScreenPanel active 10\nrecord\n",
                                        std::string("--ads ") + c.ads);
        ASSERT_EQ(run.status, 0) << run.output;
        const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
        ASSERT_EQ(records.size(), 2u) << run.output;
        EXPECT_EQ(records[0]["gold"], c.goldAfterAdvert);
        EXPECT_EQ(records[1]["gold"], c.goldAfter);
        EXPECT_EQ(records[1]["franceLevel"], 3);
    }
}

TEST_F(ResultFlowScenarioTest, GivingUpShowsAnInterstitialWhenThePacingAllowsThenReloads) {
    // The loading screen shows the first interstitial; the give-up, seconds later, shows the
    // second only when "AdsConfig" wants less time between them.
    struct Case {
        int pacing;
        int interstitials;
    };
    for (const Case& c : {Case{1, 2}, Case{45, 1}}) {
        SCOPED_TRACE(c.pacing);
        const std::string config = R"({"AdsConfig": "{\"level\":0,\"time\":)" + std::to_string(c.pacing) + R"(}"})";
        testsupport::GameRun run = PlayShipped({{"usaLevel", 3}},
                                               "wait-until homeScreenPanel active 15\n"
                                               "wait-until testAdvert inactive 5\n"
                                               "click homeScreenPanel/startBtn\n"
                                               "wait-until failPopup/closeBtn active 10\n"
                                               "click failPopup/closeBtn\n"
                                               "expect failPopup/failTitle active\n"
                                               "wait-until testAdvert inactive 5\n"
                                               "wait-until homeScreenPanel active 10\n"
                                               "expect failPopup inactive\n",
                                               "--remote-config " + folder.Write("remote.json", config).string());
        ASSERT_EQ(run.status, 0) << run.output;
        int shown = 0;
        for (size_t at = run.output.find("] Show interstitial"); at != std::string::npos;
             at = run.output.find("] Show interstitial", at + 1))
            ++shown;
        EXPECT_EQ(shown, c.interstitials) << run.output;
    }
}

TEST_F(ResultFlowScenarioTest, ABoughtContinueDoublesInPriceAndNeedsTheGold) {
    // USA 3 runs into a traffic cone after 3.6 s unless the cat jumps, and again after each
    // continue. The record is printed before and after each purchase.
    constexpr const char* LOSE = "wait-until failPopup/buyContinueBtn active 10\n";
    constexpr const char* BUY = "record\nclick failPopup/buyContinueBtn\nrecord\n";
    constexpr const char* RESUME = "wait 0.5\npress 0.2 0.6\nrelease\n";
    const int price = testsupport::ShippedTemplateField("UI/Panels/FailPopup", "FailPopup", "startPriceBuyContinue", 200);
    const auto shows = [](int gold) { return "expect failPopup/priceBuyContinueTxt text=" + std::to_string(gold) + "\n"; };
    testsupport::GameRun run = PlayShipped({{"usaLevel", 3}, {"gold", price * 7 / 2}},
                                           std::string("wait-until homeScreenPanel active 15\n"
                                                       "click homeScreenPanel/startBtn\n") +
                                               LOSE + shows(price) + BUY + RESUME +
                                               LOSE + shows(2 * price) + BUY + RESUME +
                                               LOSE + shows(4 * price) + BUY +
                                               "wait 0.5\n"
                                               "expect failPopup/closeBtn active\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    ASSERT_EQ(records.size(), 6u) << run.output;
    const int paid[] = {price, 2 * price, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[2 * i]["gold"].get<int>() - records[2 * i + 1]["gold"].get<int>(), paid[i]) << "continue " << i + 1;
    }
    EXPECT_LT(records[4]["gold"].get<int>(), 4 * price);
}

}  // namespace
