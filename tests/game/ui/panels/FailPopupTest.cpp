/*
 * Plays a run to a loss and checks the two ways out of the fail popup: giving up, which reloads
 * the scene onto the home screen, and buying a continue with gold. The fixture's helpers report
 * the loss, call Show themselves and let half a second pass before a test presses a button. Gold
 * lives in the DataManager singleton, so a test sets it there and reads the spending back from the
 * same place.
 */
#include "game/ui/panels/FailPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "PanelFixture.h"

namespace {

class FailPopupTest : public testsupport::PanelFixture {
protected:
    /// A run lost to an obstacle, with the popup open and settled.
    game::FailPopup* LoseAndShow(int gold) {
        LoadLevel(1);
        StartRun();
        game::DataManager::Instance()->SetGold(gold);
        Run()->OnPlayerLose(false);
        game::FailPopup* popup = Ui()->failPopup.Get();
        popup->Show();
        Seconds(0.5);
        return popup;
    }
    /// The tap that resumes the run, then the next loss.
    void LoseAgain(game::FailPopup* popup) {
        Tap(3);
        Frames(5);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Run()->isPlaying());
        Run()->OnPlayerLose(false);
        popup->Show();
        Seconds(0.5);
    }
};

TEST_F(FailPopupTest, GivingUpShowsTheHeadlineThenReloadsGameplay) {
    game::FailPopup* popup = LoseAndShow(0);
    EXPECT_FALSE(popup->failTitle->activeSelf());
    MarkScene();
    popup->closeBtn->Press();
    EXPECT_TRUE(popup->failTitle->activeSelf());
    EXPECT_FALSE(popup->closeBtn->gameObject()->parent()->activeSelf()) << "the buttons go at once";
    Seconds(0.5);
    // The headline stays up for a while: half a second after the press the old scene must still be
    // there.
    EXPECT_FALSE(Reloaded());
    ASSERT_TRUE(RunUntil([&] { return Reloaded(); }, 90));
    Frames(2);
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_FALSE(Run()->isPlaying());
}

TEST_F(FailPopupTest, AContinueCostsGoldThatDoublesAndNeedsEnoughOfIt) {
    // The first price is the template's; each bought continue of the run doubles it.
    game::FailPopup* popup = LoseAndShow(0);
    const int price = popup->startPriceBuyContinue;
    ASSERT_GT(price, 0);
    // Three and a half prices pay for two continues but not a third. With a price of 100, 350
    // falls to 250, then to 50, and the third costs 400. The gold is set with the popup already
    // open, so the purchase has to go by the balance at the press.
    game::DataManager::Instance()->SetGold(price * 7 / 2);
    EXPECT_EQ(popup->priceBuyContinueTxt->text, std::to_string(price));
    popup->buyContinueBtn->Press();
    EXPECT_EQ(game::DataManager::Instance()->Gold(), price * 7 / 2 - price);
    EXPECT_TRUE(Run()->isContinue());
    Seconds(0.5);
    EXPECT_FALSE(popup->IsShowing());

    LoseAgain(popup);
    EXPECT_EQ(popup->priceBuyContinueTxt->text, std::to_string(2 * price));
    popup->buyContinueBtn->Press();
    const int left = price * 7 / 2 - 3 * price;
    EXPECT_EQ(game::DataManager::Instance()->Gold(), left);

    LoseAgain(popup);
    EXPECT_EQ(popup->priceBuyContinueTxt->text, std::to_string(4 * price));
    popup->buyContinueBtn->Press();
    Seconds(0.5);
    EXPECT_EQ(game::DataManager::Instance()->Gold(), left) << "not enough gold changes nothing";
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_TRUE(popup->closeBtn->gameObject()->activeInHierarchy());
}

}  // namespace
