/*
 * Plays the store through the game binary: buying with exactly enough gold and with none, earning
 * gold from an advert with its countdown, and the layout of a second row on two screen shapes.
 * Tests give Play a small starting record and a script whose "expect" steps check the screen
 * during the run. Afterwards the exit status is checked and, where the outcome is saved, the
 * printed record as well. Prices and the advert's reward are read from the shipped content, so
 * expected amounts follow it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ContentFolder.h"
#include "support/RecordedRun.h"
#include "support/TempFolder.h"

namespace {

/// The store on the game binary with the desktop's test adverts (1 s each, rewarded ones
/// watched through).
class StoreScenarioTest : public ::testing::Test {
protected:
    // Starts one game process from the given record. Passing options replaces the defaults as a
    // whole, which the layout test uses to run without filled adverts.
    testsupport::GameRun Play(const nlohmann::json& record, const std::string& script,
                              const std::string& options = "--ad-seconds 1 --ads complete") {
        // The callee wants options before script, the other way round from this method.
        return testsupport::PlayFromRecord(folder, record, options, script);
    }
    // Returns the status of the first entry with this id, or -1 if the item was never granted. The
    // record must contain "collections".
    static int Status(const nlohmann::json& record, int id) {
        for (const nlohmann::json& item : record["collections"]) {
            if (item["id"] == id) return item["status"];
        }
        return -1;
    }
    // Fresh for each test, as GoogleTest builds a new fixture every time; the two runs of the
    // layout test share one.
    tiptoe_test::TempFolder folder;
};

// Waits for the home screen, opens the shop tab and leaves 2.5 s before the first store step.
// Tests that count time start their own waits after this.
constexpr const char* OPEN_THE_STORE =
    "wait-until homeScreenPanel/startBtn active 20\n"
    "click homeTabGroup/shopBtn\n"
    "wait 2.5\n";

// The boundary case of a purchase: the gold equals the price. The script checks the price shown,
// the sold mark and the gold falling to 0 while the unlock popup is still up, then prints the
// record once the popup has gone.
TEST_F(StoreScenarioTest, AnItemPricedAtExactlyThePlayersGoldIsBoughtAndClaimed) {
    // Cocoa Bean (cat_4, id 104).
    const int price = testsupport::ShippedPrice("cat_4");
    // The same price sets the player's gold and the expected tag text, so a changed price in the
    // catalogue does not break the test.
    testsupport::GameRun run = Play({{"gold", price}}, std::string(OPEN_THE_STORE) +
                                                         "expect storePanel/cat_4/soldIcon inactive\n"
                                                         "click storePanel/cat_4\n"
                                                         "expect storePanel/infoItemPopup active\n"
                                                         "expect storePanel/infoItemPopup/priceTxt text=" +
                                                         std::to_string(price) + "\n"
                                                         "click storePanel/buyBtn\n"
                                                         "wait 0.2\n"
                                                         "expect unlockItemPopup active\n"
                                                         "expect storePanel/infoItemPopup inactive\n"
                                                         "expect storePanel/cat_4/soldIcon active\n"
                                                         "expect storePanel/goldTxt text=0\n"
                                                         "wait-until unlockItemPopup inactive 10\n"
                                                         "record\n"
                                                         "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    // Guards the index below: exactly one "record" step was run.
    ASSERT_EQ(records.size(), 1u) << run.output;
    EXPECT_EQ(records[0]["gold"], 0);
    // Status 2, not 3: buying grants the item but does not put it on.
    EXPECT_EQ(Status(records[0], 104), 2) << "claimed, ready to wear";
}

// The opposite case: pressing buy without gold leaves the item's info popup open and brings no
// unlock popup.
TEST_F(StoreScenarioTest, WithNoGoldNothingIsBought) {
    testsupport::GameRun run = Play({{"gold", 0}}, std::string(OPEN_THE_STORE) +
                                                       "click storePanel/cat_4\n"
                                                       "click storePanel/buyBtn\n"
                                                       "wait 0.2\n"
                                                       "expect storePanel/infoItemPopup active\n"
                                                       "expect unlockItemPopup inactive\n"
                                                       "record\n"
                                                       "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // at(0) throws if no record was printed, which fails the test instead of reading past the end.
    // -1 means that cat_4 got no entry at all, so the refusal left no trace in the collection.
    EXPECT_EQ(Status(testsupport::PrintedRecords(run.output).at(0), 104), -1);
}

// The label rounds up to whole seconds, which explains the expected texts. After 0.3 s, 179.7 s
// are left, shown as 03 : 00; after 100.3 s, 79.7 s are left, shown as 01 : 20. The 50 s jump and
// one more second leave 28.7 s, shown as 00 : 29, and the 0.7 s spent leaving and reopening bring
// it to 00 : 28.
TEST_F(StoreScenarioTest, TheAdvertRewardCountsDownFromThreeMinutesAndAClockJumpShowsOnReopening) {
    // The first rewarded load at this seed finds no fill; the retry comes 15 s later. On
    // reopening, 102 s and the 50 s jump have passed since the reward: 28 s are left.
    const int paid = 600 + testsupport::ShippedTemplateField("UI/Panels/StorePanel", "StorePanel",
                                                             "amountCoinWatchAds", 150);
    // The waits add up, so adding or changing one before a countdown check shifts the later texts.
    // The final 30 s exceed the 28 s left, after which the button can be pressed again and has its
    // badge back.
    testsupport::GameRun run = Play({{"gold", 600}}, std::string(OPEN_THE_STORE) +
                                                         "wait 15\n"
                                                         "expect storePanel/cdTxt inactive\n"
                                                         "click storePanel/watchAdsBtn\n"
                                                         "wait-until testAdvert active 5\n"
                                                         "wait-until testAdvert inactive 5\n"
                                                         "wait 0.3\n"
                                                         "expect storePanel/cdTxt text=03 : 00\n"
                                                         "wait 3\n"
                                                         "expect storePanel/goldTxt text=" +
                                                         std::to_string(paid) + "\n"
                                                         "wait 97\n"
                                                         "expect storePanel/cdTxt text=01 : 20\n"
                                                         "clock +50\n"
                                                         "wait 1\n"
                                                         "expect storePanel/cdTxt text=00 : 29\n"
                                                         "click homeTabGroup/gameplayBtn\n"
                                                         "wait 0.5\n"
                                                         "click homeTabGroup/shopBtn\n"
                                                         "wait 0.2\n"
                                                         "expect storePanel/cdTxt text=00 : 28\n"
                                                         "wait 30\n"
                                                         "expect storePanel/cdTxt inactive\n"
                                                         "expect storePanel/watchAdsBtn interactable\n"
                                                         "expect storePanel/watchAdsBtn/notifiIcon active\n"
                                                         "record\n"
                                                         "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // Read after the countdown has run out, so this also shows that the reward was paid once and
    // that reopening the store added nothing.
    EXPECT_EQ(testsupport::PrintedRecords(run.output).at(0)["gold"], paid);
}

// Proves visibility by touch: the tap at the last cell of the second row opens that item's info
// only if the cell really lies there and nothing covers it.
TEST_F(StoreScenarioTest, ASecondRowOfItemsShowsWholeAboveTheTabBarOnShortAndTallScreens) {
    // Every decoration of the catalogue for sale: eight, two rows, the dearest last.
    nlohmann::json items = nlohmann::json::parse(std::ifstream(TIPTOE_ASSETS_DIR "/Data/ItemData.json"));
    for (nlohmann::json& item : items) {
        // Only decorations are changed. Setting their unlock type to 3 puts them up for sale, and
        // the price of 2000 plus the id gives each its own price, rising with the id: id 401 would
        // cost 2401. That fixes which item comes last.
        if (item["type"] == 4) {
            item["unlocktype"] = 3;
            item["count"] = 2000 + item["id"].get<int>();
        }
    }
    // Built once before the loop and kept as a string, since both runs append it to their options.
    const std::string content =
        testsupport::ShippedContentWith(folder.Path() / "assets", {{"ItemData", items.dump()}}).string();
    // Pairs a screen size with its tap, because the same cell sits at a different relative height
    // on each screen shape.
    struct Case {
        const char* size;
        const char* tap;  ///< the price tag of the second row's last cell, where the screen shows it
    };
    // 540x960 has a height of about 1.78 times its width, 1080x2340 about 2.17 times. On the
    // taller screen the row ends relatively higher, so the tap moves from 0.746 to 0.69. A layout
    // change means measuring both again.
    for (const Case& c : {Case{"540x960", "tap 0.85 0.746\n"}, Case{"1080x2340", "tap 0.85 0.69\n"}}) {
        // Adds the screen size to failure messages, which would otherwise look alike for both
        // rounds.
        SCOPED_TRACE(c.size);
        testsupport::GameRun run = Play({{"gold", 0}},
                                        std::string(OPEN_THE_STORE) +
                                            "click storePanel/decoTab\n"
                                            "wait 0.3\n" +
                                            c.tap +
                                            "wait 0.3\n"
                                            "expect storePanel/infoItemPopup active\n"
                                            "expect storePanel/itemNameTxt text=Kitty Cafe Sign\n"
                                            "quit\n",
                                        // No banner comes, and its band is kept all the same: the rows fit above it.
                                        std::string("--ads nofill --size ") + c.size + " --assets " + content);
        // EXPECT instead of ASSERT, so a failure on the short screen does not keep the tall one
        // from being tried.
        EXPECT_EQ(run.status, 0) << run.output;
    }
}

}  // namespace
