/*
 * Drives the tab bar of the home screen by clicking its tabs and checks which screens show, when a
 * tap sounds, and when the store and skin badges light. A click goes straight to the tab's pointer
 * handler, followed by one frame. The screens are read as a list of five flags indexed by tab
 * type, so one comparison covers both the screen that should show and those that should not. The
 * badge tests prepare the player record and the clock, then read the icon on the tab.
 */
#include "game/ui/panels/HomeTabGroup.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/ui/panels/CatHousePanel.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/HomeTabBtn.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/SkinPanel.h"
#include "game/ui/panels/StorePanel.h"
#include "game/ui/panels/TopbarPanel.h"
#include "support/RecordEdit.h"

namespace {

using game::HomeTabType;

class HomeTabGroupTest : public testsupport::PanelFixture {
protected:
    game::HomeTabGroup* Tabs() { return Ui()->homeTabGroup.Get(); }
    void Tap(HomeTabType type) {
        Tabs()->GetTab(type)->OnPointerClick({});
        Frames(1);
    }
    /// Which of the tab screens show, in the order of the tab types.
    std::vector<bool> Showing() {
        // The home tab needs both its screen and the top bar to count as showing. The positions
        // must match the values of HomeTabType, because the tests use a type as an index into this
        // list.
        return {Ui()->homeScreenPanel->IsShowing() && Ui()->topbarPanel->IsShowing(), Ui()->mapPanel->IsShowing(),
                Ui()->catHousePanel->IsShowing(), Ui()->skinPanel->IsShowing(), Ui()->storePanel->IsShowing()};
    }
};

TEST_F(HomeTabGroupTest, EachTabShowsItsScreensAndHidesTheOthers) {
    LoadLevel(1);
    ASSERT_EQ(Tabs()->tabs.size(), 5u);
    EXPECT_EQ(Tabs()->tabSelected.Get(), Tabs()->GetTab(HomeTabType::Gameplay)) << "the home tab opens selected";
    EXPECT_EQ(Showing(), (std::vector<bool>{true, false, false, false, false}));
    // Gameplay comes last, so the way back to the home tab is covered as well as the way out.
    for (HomeTabType type : {HomeTabType::Map, HomeTabType::CatHouse, HomeTabType::Skin, HomeTabType::Store,
                             HomeTabType::Gameplay}) {
        SCOPED_TRACE(static_cast<int>(type));
        Tap(type);
        std::vector<bool> expected(5, false);
        expected[static_cast<size_t>(type)] = true;
        EXPECT_EQ(Showing(), expected);
        EXPECT_EQ(Tabs()->tabSelected.Get(), Tabs()->GetTab(type));
    }
}

TEST_F(HomeTabGroupTest, TheSelectedTabTappedAgainPlaysNoSound) {
    LoadLevel(1);
    Tap(HomeTabType::Map);
    // The count is taken after the first tap, so only a sound from the repeated tap could change
    // it.
    const int taps = Heard(game::SoundController::BTN_TAP);
    Tap(HomeTabType::Map);
    EXPECT_EQ(Heard(game::SoundController::BTN_TAP), taps);
    EXPECT_TRUE(Ui()->mapPanel->IsShowing());
}

TEST_F(HomeTabGroupTest, TheStoreBadgeComesOnWhenTheAdvertRewardIsReadyAndNeverWhileTheStoreShows) {
    engine.clock().Set(*engine::Clock::Parse("2026-12-24T08:00:00"));
    testsupport::EditRecord(*game::DataManager::Instance(), [&](game::PlayerData& r) {
        // The wait for the advert reward starts at this moment and lasts 300 seconds: at 299 the
        // badge is off, and the one second added below makes it ready.
        r.timeCdWatchAds = engine.clock().UnixSeconds();
    });
    LoadLevel(1);
    game::HomeTabBtn* shop = Tabs()->shopBtn.Get();
    EXPECT_FALSE(shop->IsOnNotifiIcon());
    engine.clock().Advance(299);
    Frames(1);
    EXPECT_FALSE(shop->IsOnNotifiIcon());
    Tap(HomeTabType::Store);
    engine.clock().Advance(1);
    Frames(1);
    EXPECT_FALSE(shop->IsOnNotifiIcon()) << "the store is open";
    // No time passes on the clock here beyond the frame of the tap; leaving the store is what lets
    // the ready reward show.
    Tap(HomeTabType::Gameplay);
    EXPECT_TRUE(shop->IsOnNotifiIcon());
}

TEST_F(HomeTabGroupTest, TheSkinBadgeIsOnWhileAnyItemIsNewOrToClaim) {
    LoadLevel(1);
    game::DataManager* data = game::DataManager::Instance();
    ASSERT_GE(data->Record().collections.size(), 2u);
    // Every item in use but the last one, which is `status`.
    const auto lastIs = [data](game::ItemStatus status) {
        testsupport::EditRecord(*data, [status](game::PlayerData& r) {
            for (game::SaveDataItem& item : r.collections) item.status = game::ItemStatus::HasUsed;
            r.collections.back().status = status;
        });
    };
    // Used comes last, so the badge has to go off again after two statuses that light it.
    for (game::ItemStatus status : {game::ItemStatus::HasUnlocked, game::ItemStatus::HasClaim, game::ItemStatus::HasUsed}) {
        SCOPED_TRACE(static_cast<int>(status));
        lastIs(status);
        Ui()->SetNotifiCollectionBtn();
        EXPECT_EQ(Tabs()->skinBtn->IsOnNotifiIcon(), status != game::ItemStatus::HasUsed);
    }
    // Granting the level items refreshes the badge.
    lastIs(game::ItemStatus::HasClaim);
    // The loop ended with the badge off and the record was changed since, so the badge being on
    // shows that this call refreshed it.
    data->UpdateLevelUnlockItem();
    EXPECT_TRUE(Tabs()->skinBtn->IsOnNotifiIcon());
}

}  // namespace
