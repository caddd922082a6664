/*
 * Drives the game binary through scripted taps and swipes on the skin collection and checks what
 * the player sees and what is saved. A test builds a player record, hands it with a script to
 * Play, and the script's own "expect" steps check the screen while the game runs. The process exit
 * status is asserted first; after that, some tests parse the player record that a "record" step
 * printed and check item statuses and the worn skin. The last test starts the binary a second time
 * on the same data folder, so there the order of the two runs matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ContentFolder.h"
#include "support/RecordedRun.h"
#include "support/TempFolder.h"

namespace {

/// The skin collection on the game binary: the desktop's test adverts run 1 s and are
/// watched through.
class SkinScenarioTest : public ::testing::Test {
protected:
    // Default for Play's last parameter. A test that passes its own options replaces this string
    // entirely, so it has to add OPTIONS back in front, as the paging test does for its --assets.
    static constexpr const char* OPTIONS = "--ad-seconds 1 --ads complete";

    // Starts one game process from the given player record and returns its exit status and output.
    // The script comes before the options here so that the options can have a default.
    testsupport::GameRun Play(const nlohmann::json& record, const std::string& script,
                              const std::string& options = OPTIONS) {
        // PlayFromRecord takes options before script, the reverse of this method's own order. Both
        // are strings, so swapping them would be easy to miss.
        return testsupport::PlayFromRecord(folder, record, options, script);
    }
    // Builds one entry of the record's "collections". The braces become a JSON object, not an
    // array, because each inner pair starts with a string.
    static nlohmann::json Owned(int id, const char* name, int type, int status) {
        return {{"id", id}, {"name", name}, {"type", type}, {"status", status}};
    }
    // Finds an item's status by scanning "collections" and returning the first entry with that id.
    // The record must contain "collections", since indexing a const JSON object cannot create a
    // missing key.
    static int Status(const nlohmann::json& record, int id) {
        for (const nlohmann::json& item : record["collections"]) {
            if (item["id"] == id) return item["status"];
        }
        // The item has no entry at all. -1 lies outside the statuses 1 to 3 used here, so a
        // comparison with HAS_USED fails clearly when an item was never granted.
        return -1;
    }
    // GoogleTest builds a new fixture for each test, so tests do not share this folder. Within one
    // test it outlives a game run, which lets the restart test find the first run's data again.
    tiptoe_test::TempFolder folder;
};

// Values of an item's "type" field. They go into the record as plain numbers, so they must match
// what the game reads; 4 is left out because no test here needs it.
constexpr int CAT_SKIN = 1, WATCHER_ACC = 2, WATCHER_HEAD = 3, PET = 5;
// Values of an item's "status" field, in the order an item passes through them: 1 waits to be
// claimed, 2 is claimed but not yet worn and carries a badge, 3 has been worn. An item without an
// entry shows as locked.
constexpr int HAS_UNLOCKED = 1, HAS_CLAIM = 2, HAS_USED = 3;

/// What every player owns from the start, already worn once (no badge of its own).
nlohmann::json StartingItems() {
    // Calling array() fixes the result as a JSON array, so tests can push_back further items and
    // reach the cat as element 0.
    return nlohmann::json::array({{{"id", 101}, {"name", "cat_1"}, {"type", CAT_SKIN}, {"status", HAS_USED}},
                                  {{"id", 301}, {"name", "boss_1"}, {"type", WATCHER_HEAD}, {"status", HAS_USED}}});
}

// Common opening steps: wait up to 20 s for the home screen, then switch to the collection and
// give it a second to settle. Tests append their own steps, so the trailing newline has to stay.
constexpr const char* OPEN_THE_COLLECTION =
    "wait-until homeScreenPanel/startBtn active 20\n"
    "click homeTabGroup/skinBtn\n"
    "wait 1\n";

/// A swipe across the pages, right to left (to the next page) or left to right.
std::string Swipe(bool toNext) {
    // Both directions pass through the middle: to the next page the finger goes 0.75, 0.5, 0.25,
    // and back it goes 0.25, 0.5, 0.75, always at height 0.52.
    const char* from = toNext ? "0.75" : "0.25";
    const char* to = toNext ? "0.25" : "0.75";
    // The frames between the moves spread the drag over time instead of letting press, move and
    // release fall together. The first literal is wrapped in std::string because two C string
    // pointers cannot be added.
    return std::string("press ") + from + " 0.52\nframes 2\nmove 0.5 0.52\nframes 2\nmove " + to +
           " 0.52\nframes 2\nrelease\nwait 1\n";
}

// Thirteen cats at six a page need three pages: cat_1 to cat_6, cat_7 to cat_12, and cat_13 alone.
// That is why the script looks for cat_6, cat_12 and cat_13 on pages 1, 2 and 3. The swipes then
// lead through pages 1, 2, 3, 3 and 2, and the arrows show which end has been reached.
TEST_F(SkinScenarioTest, ThirteenItemsLieOnThreePagesOfSixThatTheSwipesTurn) {
    // The shipped catalogue less its fourteenth cat skin.
    nlohmann::json items = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(TIPTOE_ASSETS_DIR) / "Data" / "ItemData.json"));
    // remove_if only moves the kept items forward; erase then cuts off the leftover tail. Both
    // calls are needed for the array to shrink.
    items.erase(std::remove_if(items.begin(), items.end(), [](const nlohmann::json& i) { return i["id"] == 114; }),
                items.end());
    // Makes an asset folder for this test with the shortened catalogue as its ItemData. The game
    // uses it only because the options below name it with --assets.
    const std::filesystem::path content = testsupport::ShippedContentWith(folder.Path() / "assets", {{"ItemData", items.dump()}});
    nlohmann::json owned = StartingItems();
    // Status 2 gives cat_1 the badge that the script first expects and then, after the tap that
    // wears it, expects to be gone.
    owned[0]["status"] = HAS_CLAIM;  // the tabby, new
    testsupport::GameRun run = Play({{"collections", owned}},
                                    std::string(OPEN_THE_COLLECTION) +
                                        "expect skinPanel/cat_1/notifiIcon active\n"
                                        "expect skinPanel/catTabPage1/cat_6 active\n"
                                        "expect skinPanel/catTabPage2/cat_12 active\n"
                                        "expect skinPanel/catTabPage3/cat_13 active\n"
                                        "expect skinPanel/catTabDot3 active\n"
                                        "expect skinPanel/prevBtn inactive\n"
                                        "expect skinPanel/nextBtn active\n"
                                        // A tap on the first cell wears the tabby, and its release is no swipe.
                                        "tap 0.24 0.47\n"
                                        "wait 1\n"
                                        "expect skinPanel/cat_1/notifiIcon inactive\n"
                                        "expect skinPanel/infoItemPopup inactive\n"
                                        "expect skinPanel/prevBtn inactive\n" +
                                        Swipe(true) +
                                        "expect skinPanel/prevBtn active\n"
                                        "expect skinPanel/nextBtn active\n" +
                                        Swipe(true) + "expect skinPanel/nextBtn inactive\n" +
                                        // Past the last page the swipe stays there.
                                        Swipe(true) +
                                        "expect skinPanel/nextBtn inactive\n"
                                        "expect skinPanel/prevBtn active\n" +
                                        Swipe(false) +
                                        "expect skinPanel/nextBtn active\n"
                                        // Six accessories are one page: no arrows, the other pages hidden.
                                        "click skinPanel/accTab\n"
                                        "wait 0.5\n"
                                        "expect skinPanel/accTabPage1 active\n"
                                        "expect skinPanel/catTabPage3 inactive\n"
                                        "expect skinPanel/catTabDot3 inactive\n"
                                        "expect skinPanel/prevBtn inactive\n"
                                        "expect skinPanel/nextBtn inactive\n"
                                        "quit\n",
                                    std::string(OPTIONS) + " --assets " + content.string());
    // The checks of this test are all in the script, so the exit status carries the verdict; the
    // game's output is attached to explain a failure.
    ASSERT_EQ(run.status, 0) << run.output;
}

// Follows one badge through three places: the home tab, the cat tab inside the collection and the
// item's own cell. Wearing the only badged item must clear all three and move its status from 2 to
// 3.
TEST_F(SkinScenarioTest, AClaimedItemPutOnIsUsedAndItsBadgesGoOff) {
    nlohmann::json owned = StartingItems();
    // A claimed but unworn cat_4 is the single source of badges, as the starting items are already
    // worn. cat_2 gets no entry and serves as the locked cell for comparison.
    owned.push_back(Owned(104, "cat_4", CAT_SKIN, HAS_CLAIM));
    // OPEN_THE_COLLECTION is not used here because the home tab's badge has to be checked before
    // the collection is opened. The record is printed right after the tap, before leaving the
    // screen.
    testsupport::GameRun run = Play({{"collections", owned}},
                                    "wait-until homeScreenPanel/startBtn active 20\n"
                                    "expect homeTabGroup/skinBtn/notifiIcon active\n"
                                    "click homeTabGroup/skinBtn\n"
                                    "wait 1\n"
                                    "expect skinPanel/catTab/notifiIcon active\n"
                                    "expect skinPanel/cat_4/notifiIcon active\n"
                                    "expect skinPanel/cat_4/lockIcon inactive\n"
                                    "expect skinPanel/cat_2/lockIcon active\n"
                                    "click skinPanel/cat_4\n"
                                    "expect skinPanel/cat_4/notifiIcon inactive\n"
                                    "expect skinPanel/catTab/notifiIcon inactive\n"
                                    "expect skinPanel/infoItemPopup inactive\n"
                                    "record\n"
                                    "click homeTabGroup/gameplayBtn\n"
                                    "wait 1.2\n"
                                    "expect homeTabGroup/skinBtn/notifiIcon inactive\n"
                                    "quit\n");
    // An ASSERT, so the test stops here on a failed run and does not go on to parse a record that
    // may never have been printed.
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json record = testsupport::PrintedRecord(run.output);
    EXPECT_EQ(Status(record, 104), HAS_USED);
    EXPECT_EQ(record["PLAYER_SKIN"], "cat_4");
}

// Checks that choosing "random" or "none" does not leave the previously tapped cell stuck: tapping
// that same cell again must put its item back on. It is tried for a cat, an accessory and a pet.
TEST_F(SkinScenarioTest, AfterRandomOrNoneTheHighlightedItemCanBePutOnAgain) {
    nlohmann::json owned = StartingItems();
    // The extra items are already in status 3, so each tap puts the item on directly. With cat_4
    // added, the player owns exactly two cats, which keeps the random choice easy to predict.
    owned.push_back(Owned(104, "cat_4", CAT_SKIN, HAS_USED));
    owned.push_back(Owned(201, "acc_1", WATCHER_ACC, HAS_USED));
    owned.push_back(Owned(500, "pet_1", PET, HAS_USED));
    // Each record below is printed after the step its comment names.
    testsupport::GameRun run = Play({{"collections", owned}},
                                    std::string(OPEN_THE_COLLECTION) +
                                        "click skinPanel/cat_4\n"
                                        "click skinPanel/cat_4\n"
                                        "record\n"  // cat_4 put on; the second tap changes nothing
                                        "click skinPanel/rdBtn\n"
                                        "record\n"  // the random choice
                                        "click skinPanel/cat_4\n"
                                        "record\n"  // cat_4 again, from its highlighted cell
                                        "click skinPanel/accTab\n"
                                        "wait 0.5\n"
                                        "click skinPanel/acc_1\n"
                                        "click skinPanel/noneBtn\n"
                                        "record\n"  // no accessory
                                        "click skinPanel/acc_1\n"
                                        "record\n"  // the hat again
                                        "click skinPanel/petTab\n"
                                        "wait 0.5\n"
                                        "click skinPanel/pet_1\n"
                                        "click skinPanel/noneBtn\n"
                                        "record\n"  // no pet
                                        "click skinPanel/pet_1\n"
                                        "record\n"  // the chick again
                                        "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<nlohmann::json> records = testsupport::PrintedRecords(run.output);
    // One record for each of the seven "record" steps. The indexes below follow script order, so
    // adding or moving such a step shifts them, and the ASSERT keeps them in range.
    ASSERT_EQ(records.size(), 7u) << run.output;
    EXPECT_EQ(records[0]["PLAYER_SKIN"], "cat_4");
    // Depends on the seed: with cat_1 and cat_4 owned, a draw of cat_4 would look the same as no
    // change, so the test needs the draw to land on cat_1.
    EXPECT_EQ(records[1]["PLAYER_SKIN"], "cat_1") << "the seed's random choice is the other cat";
    EXPECT_EQ(records[2]["PLAYER_SKIN"], "cat_4");
    // Taking the accessory off stores the word "default" in the field; the next record shows acc_1
    // back after one tap on its cell.
    EXPECT_EQ(records[3]["ENERMY_ACC"], "default");
    EXPECT_EQ(records[4]["ENERMY_ACC"], "acc_1");
    EXPECT_EQ(records[5]["PET_SKIN"], "");
    EXPECT_EQ(records[6]["PET_SKIN"], "pet_1");
}

// Takes an item from status 1 straight to 3: its cell shows the advert icon, a tap opens the
// reward panel, and claiming there also puts the cat on, with no further tap in the collection and
// no badge left behind.
TEST_F(SkinScenarioTest, AnItemWaitingToBeClaimedIsOfferedOpenedAndPutOn) {
    // The first gift is free of an advert.
    nlohmann::json owned = StartingItems();
    // Status 1 makes the cell offer the item. Without this entry cat_2 would be locked, as in the
    // badge test above.
    owned.push_back(Owned(102, "cat_2", CAT_SKIN, HAS_UNLOCKED));
    // The popup is awaited twice, first to appear and then to go, so the cell's icons and the
    // record are checked after the unlocking has finished.
    testsupport::GameRun run = Play({{"collections", owned}, {"isFirstTimeOpenGift", true}},
                                    std::string(OPEN_THE_COLLECTION) +
                                        "expect skinPanel/cat_2/adsIcon active\n"
                                        "click skinPanel/cat_2\n"
                                        "expect rewardPanel active\n"
                                        "click rewardPanel/claimBtn\n"
                                        "wait-until unlockItemPopup active 2\n"
                                        "wait-until unlockItemPopup inactive 10\n"
                                        "expect skinPanel/cat_2/adsIcon inactive\n"
                                        "expect skinPanel/cat_2/notifiIcon inactive\n"
                                        "record\n"
                                        "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json record = testsupport::PrintedRecord(run.output);
    // The final status is 3, not 2, because claiming here includes wearing.
    EXPECT_EQ(Status(record, 102), HAS_USED);
    EXPECT_EQ(record["PLAYER_SKIN"], "cat_2");
}

// Opens the info view for three items the player does not own, each earned another way: cat_7 by
// clearing a level, boss_4 from the runway, pet_1 from the shop. Only the pet's action button is
// pressed, and it must lead to the store and close the collection.
TEST_F(SkinScenarioTest, TheInfoViewTellsHowAnItemIsEarnedAndLeadsThere) {
    // With usaLevel at 4 the goal "Level 11 clear" is still ahead, so cat_7 stays locked. The info
    // view hides the main panel, so the script closes it before going to the next tab.
    testsupport::GameRun run = Play({{"collections", StartingItems()}, {"usaLevel", 4}},
                                    std::string(OPEN_THE_COLLECTION) +
                                        "click skinPanel/cat_7\n"
                                        "expect skinPanel/mainPanel inactive\n"
                                        "expect skinPanel/itemNameTxt text=Lantern Glow\n"
                                        "expect skinPanel/processTxt text=Level 11 clear\n"
                                        "expect skinPanel/actionBtn inactive\n"
                                        "expect skinPanel/catSke active\n"
                                        "click skinPanel/closeBtn\n"
                                        "click skinPanel/bossTab\n"
                                        "wait 0.5\n"
                                        "click skinPanel/boss_4\n"
                                        "expect skinPanel/processRow inactive\n"
                                        "expect skinPanel/actionTxt text=Get from runway\n"
                                        "expect skinPanel/infoItemPopup/icon active\n"
                                        "expect skinPanel/catSke inactive\n"
                                        "click skinPanel/closeBtn\n"
                                        "click skinPanel/petTab\n"
                                        "wait 0.5\n"
                                        "click skinPanel/pet_1\n"
                                        "expect skinPanel/petSke active\n"
                                        "expect skinPanel/actionTxt text=Buy from shop\n"
                                        "click skinPanel/actionBtn\n"
                                        "wait 1.2\n"
                                        "expect storePanel active\n"
                                        "expect skinPanel inactive\n"
                                        "quit\n");
    ASSERT_EQ(run.status, 0) << run.output;
}

// Covers the whole path of a bought skin: paid for in the store, claimed with a badge, worn from
// the collection, saved, and worn by the cat after the app starts anew. The first process has to
// end before the second one opens the same data folder.
TEST_F(SkinScenarioTest, AnItemBoughtAtExactlyThePlayersGoldIsPutOnAndTheNextRunsCatWearsIt) {
    // Cocoa Bean (cat_4, id 104).
    testsupport::GameRun bought = Play({{"gold", testsupport::ShippedPrice("cat_4")}, {"collections", StartingItems()}},
                                       "wait-until homeScreenPanel/startBtn active 20\n"
                                       "click homeTabGroup/shopBtn\n"
                                       "wait 2.5\n"
                                       "click storePanel/cat_4\n"
                                       "click storePanel/buyBtn\n"
                                       "wait-until unlockItemPopup active 2\n"
                                       "wait-until unlockItemPopup inactive 10\n"
                                       "click homeTabGroup/skinBtn\n"
                                       "wait 1\n"
                                       "expect skinPanel/cat_4/notifiIcon active\n"
                                       "click skinPanel/cat_4\n"
                                       "record\n"
                                       "quit\n");
    // The second run builds on what this one saved, so there is no point in going on if it failed.
    ASSERT_EQ(bought.status, 0) << bought.output;
    nlohmann::json record = testsupport::PrintedRecord(bought.output);
    // The gold given was exactly the price, so price minus price leaves 0. This is the boundary
    // case: a check for strictly more gold than the price would refuse the purchase.
    EXPECT_EQ(record["gold"], 0);
    EXPECT_EQ(Status(record, 104), HAS_USED);
    EXPECT_EQ(record["PLAYER_SKIN"], "cat_4");

    // The app is started again on the saved record, and a run begins.
    const std::filesystem::path shot = folder.Path() / "run.png";
    // Calls the binary directly instead of through Play, which would start from a record passed in
    // by the test. Here the point is to continue from the one already saved in the "data" folder.
    testsupport::GameRun next = testsupport::RunGameBinary(
        "--headless --seed 7 " + std::string(OPTIONS) + " --data-dir " + (folder.Path() / "data").string() +
        " --script " +
        folder
            .Write("next.txt", "wait-until homeScreenPanel/startBtn active 20\n"
                               "log\n"
                               "click homeScreenPanel/startBtn\n"
                               "wait 1\n"
                               "screenshot " + shot.string() + "\n"
                               "quit\n")
            .string());
    // Checked before the log searches, since one of them looks for a missing line and would also
    // pass on a run that ended early.
    ASSERT_EQ(next.status, 0) << next.output;
    // The cat puts its skin on when the street is dressed; cat_4 has no trail to add.
    EXPECT_NE(next.output.find("Skin cat_4 do not exist vfx"), std::string::npos) << next.output;
    // The counterpart of the check above: had the saved choice been lost, the cat would be dressed
    // in the starting skin and the log would name cat_1.
    EXPECT_EQ(next.output.find("Skin cat_1 do not exist vfx"), std::string::npos) << next.output;
    // Checks that the screenshot was written, not what it shows; the skin itself is proved by the
    // log lines.
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
