/*
 * Opens the unlock popup on an item taken from the store's list and follows it through its two
 * stages, once by waiting and once by tapping. The `done` counter, raised by the callback given to
 * Show, tells when the item has been put away and that this happened once.
 */
#include "game/ui/panels/UnlockItemPopup.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "game/ui/StoreItem.h"
#include "game/ui/panels/StorePanel.h"

namespace {

/// The box opening of a bought item (Cocoa Bean, id 104): three seconds closed, three with the
/// item shown, each cut short by a tap.
class UnlockItemPopupTest : public testsupport::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        LoadLevel(1);
        game::StorePanel* store = Ui()->storePanel.Get();
        store->Show();
        for (auto& cell : store->itemList) {
            if (cell->data.id == 104) item = cell->data;
        }
        popup = Ui()->unlockItemPopup.Get();
        popup->Show(item, [this] { ++done; });
        Frames(2);
    }
    bool BoxShut() { return !popup->iconGo->activeSelf(); }

    game::ItemData item;
    game::UnlockItemPopup* popup = nullptr;
    int done = 0;
};

TEST_F(UnlockItemPopupTest, TheBoxOpensAfterItsWaitAndTheItemGoesAfterItsOwn) {
    Seconds(2.5f);
    // 2.5 seconds fall short of the closed stage's three; the next second takes the total past it.
    EXPECT_TRUE(BoxShut());
    Seconds(1);
    EXPECT_FALSE(BoxShut());
    EXPECT_EQ(done, 0);
    Seconds(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(UnlockItemPopupTest, ATapOpensTheBoxAtOnceAndASecondPutsTheItemAway) {
    popup->OnPointerClick({});
    // Two frames are far shorter than either stage, so only the tap can have moved the popup on.
    Frames(2);
    EXPECT_FALSE(BoxShut());
    EXPECT_EQ(done, 0) << "the item shows first";
    popup->OnPointerClick({});
    Frames(2);
    EXPECT_EQ(done, 1);
    // The callback comes first; the popup is given a second more to disappear.
    Seconds(1);
    EXPECT_FALSE(popup->IsShowing());
}

}  // namespace
