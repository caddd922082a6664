/*
 * Checks the store from its listing to a purchase, and the wait between advert rewards. Store
 * opens the panel when needed and Cell finds a listed item by id, while gold and ownership are set
 * and read through DataManager. Buying works on the item last passed to ShowInfoItem, so that call
 * has to come before OnBtnBuyClicked. The cool-down tests move the engine's clock by hand, apart
 * from the frames that let the panel refresh its text.
 */
#include "game/ui/panels/StorePanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "PanelFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/NotifiBtn.h"
#include "game/ui/StoreItem.h"

namespace {

/// The store on the shipped catalogue: its rows, buying, and the advert reward's cool-down.
class StorePanelTest : public testsupport::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        LoadLevel(1);
    }
    game::DataManager* Data() { return game::DataManager::Instance(); }
    game::StorePanel* Store() {
        game::StorePanel* store = Ui()->storePanel.Get();
        if (!store->IsShowing()) store->Show();
        return store;
    }
    // Gives null when no cell carries the id. The tests use the result directly, so they rely on
    // ids that the shipped catalogue puts in the store.
    game::StoreItem* Cell(int id) {
        for (auto& cell : Store()->itemList) {
            if (cell->data.id == id) return cell.Get();
        }
        return nullptr;
    }
    std::string Countdown() { return Store()->cdTxt->text; }
};

TEST_F(StorePanelTest, ItemsComeByTypeInRowsOfFourFromTheCheapest) {
    std::vector<std::pair<game::ItemType, int>> listed;
    for (auto& cell : Store()->itemList)
        listed.emplace_back(cell->data.type, cell->data.count);
    ASSERT_FALSE(listed.empty());
    // Pairs compare by type first and by price only within a type, so this one check covers both
    // the grouping and the order from the cheapest.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    // Decorations: four shop items, one row; the list ends with a row of no tab.
    engine::GameObject* deco = Cell(401)->gameObject()->parent();
    EXPECT_EQ(deco->childCount(), 4u);
    EXPECT_FALSE(deco->activeSelf()) << "the cat tab is shown first";
    EXPECT_TRUE(Cell(104)->gameObject()->activeInHierarchy());
}

TEST_F(StorePanelTest, ThePreviewCarriesTheItemsEffectAndTheNextItemReplacesIt) {
    // Stardust Shadow (106) sparkles; Biscuit the Puppy (505) has an effect of its own; Cocoa
    // Bean (104) carries none.
    game::StorePanel* store = Store();
    store->ShowInfoItem(Cell(106)->data);
    ASSERT_TRUE(store->vfx) << "the cat's effect is under its preview";
    EXPECT_TRUE(store->vfx->isEmitting());
    store->ShowInfoItem(Cell(505)->data);
    ASSERT_TRUE(store->vfx) << "the pet's effect is under its preview";
    EXPECT_TRUE(store->vfx->gameObject()->activeInHierarchy());
    store->ShowInfoItem(Cell(104)->data);
    // A frame passes before the check, so that an effect removed by the last call has time to go.
    Frames(1);
    EXPECT_FALSE(store->vfx);
    std::vector<engine::UIParticleSystem*> left;
    // Searching the whole popup also finds an earlier effect that is still attached although `vfx`
    // no longer points to it.
    store->infoItemPopup->GetComponentsInChildren(left, true);
    EXPECT_TRUE(left.empty()) << "the earlier effects are gone";
}

TEST_F(StorePanelTest, BuyingAtExactlyThePlayersGoldLeavesNoneAndMarksTheItemSold) {
    game::StorePanel* store = Store();
    // The gold equals the price, the lowest amount that must still be enough.
    Data()->SetGold(Cell(104)->data.count);
    store->ShowInfoItem(Cell(104)->data);
    store->OnBtnBuyClicked();
    EXPECT_EQ(Data()->Gold(), 0);
    ASSERT_TRUE(Data()->Owns(104));
    EXPECT_EQ(Data()->Record().collections.back().status, game::ItemStatus::HasClaim) << "ready to wear";
    EXPECT_TRUE(Cell(104)->soldIcon->activeSelf());
    EXPECT_FALSE(Cell(104)->btn->interactable());
    EXPECT_EQ(store->goldTxt->text, "0");
    EXPECT_FALSE(store->infoItemPopup->activeSelf());
}

TEST_F(StorePanelTest, WithTooLittleGoldOrNoneAtAllNothingIsBought) {
    game::StorePanel* store = Store();
    // One coin under the price is the highest amount that must be refused.
    const int shortOfPrice = Cell(104)->data.count - 1;
    Data()->SetGold(shortOfPrice);
    store->ShowInfoItem(Cell(104)->data);
    store->OnBtnBuyClicked();
    EXPECT_EQ(Data()->Gold(), shortOfPrice);
    EXPECT_FALSE(Data()->Owns(104));

    Data()->SetGold(0);
    // A copy is changed, so the listed item keeps its price. At price 0 and gold 0 the gold would
    // cover the cost, yet the purchase must still be refused.
    game::ItemData free = Cell(401)->data;
    free.count = 0;
    store->ShowInfoItem(free);
    store->OnBtnBuyClicked();
    EXPECT_FALSE(Data()->Owns(401)) << "no gold, not even for a free item";
}

TEST_F(StorePanelTest, TheAdvertRewardCoolsDownThreeMinutesCountedFromTheStoredTime) {
    // The time is fixed before the store opens, so that the cool-down starts from a known moment.
    engine.clock().SetUnixSeconds(1766484000);
    game::StorePanel* store = Store();
    EXPECT_TRUE(store->watchAdsBtn->interactable()) << "never watched: ready";
    EXPECT_TRUE(store->watchAdsBtn->IsOnNotifiIcon());
    const int gold = Data()->Gold();
    store->OnAdvertWatched();
    EXPECT_EQ(Countdown(), "03 : 00");
    EXPECT_FALSE(store->watchAdsBtn->interactable());
    // The wait lets the coins arrive, so that the label as well as the record shows the new total.
    Seconds(3);
    EXPECT_EQ(Data()->Gold(), gold + store->amountCoinWatchAds) << "paid with the claim, shown by the coins";
    EXPECT_EQ(store->goldTxt->text, std::to_string(gold + store->amountCoinWatchAds));
    // The test's clock stands still between frames: it moves only when told.
    engine.clock().Advance(100);
    Seconds(1.05);
    // 180 - 100 leaves 80 seconds, shown as 1 minute 20. The frames run since the claim take
    // nothing off.
    EXPECT_EQ(Countdown(), "01 : 20");

    // A clock jump shows at the next tick while the store is open, and the same on reopening.
    engine.clock().Advance(50);
    Seconds(1);
    // 180 - 150 leaves 30 seconds.
    EXPECT_EQ(Countdown(), "00 : 30");
    store->Hide();
    Store();
    EXPECT_EQ(Countdown(), "00 : 30");
    engine.clock().Advance(130);
    store->Hide();
    Store();
    // The clock has now moved 100 + 50 + 130 = 280 seconds, past the 180 of the wait.
    EXPECT_TRUE(store->watchAdsBtn->interactable());
    EXPECT_FALSE(store->cdTxt->gameObject()->activeSelf());
    EXPECT_TRUE(store->watchAdsBtn->IsOnNotifiIcon());
}

TEST_F(StorePanelTest, AClosedStoreNoLongerFollowsTheGold) {
    game::StorePanel* store = Store();
    store->Hide();
    Data()->SetGold(1234);
    // The label is compared while the store is closed; going through Store here would reopen it
    // and refresh the text.
    EXPECT_NE(store->goldTxt->text, "1234");
    Store();
    EXPECT_EQ(store->goldTxt->text, "1234");
}

}  // namespace
