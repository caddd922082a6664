#include "game/ui/panels/FailPopup.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(Reloaded());
    ASSERT_TRUE(RunUntil([&] { return Reloaded(); }, 90));
    Frames(2);
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_FALSE(Run()->isPlaying());
}

TEST_F(FailPopupTest, AContinueCostsGoldThatDoublesAndNeedsEnoughOfIt) {
    game::FailPopup* popup = LoseAndShow(700);
    EXPECT_EQ(popup->priceBuyContinueTxt->text, "200");
    popup->buyContinueBtn->Press();
    EXPECT_EQ(game::DataManager::Instance()->Gold(), 500);
    EXPECT_TRUE(Run()->isContinue());
    Seconds(0.5);
    EXPECT_FALSE(popup->IsShowing());

    LoseAgain(popup);
    EXPECT_EQ(popup->priceBuyContinueTxt->text, "400");
    popup->buyContinueBtn->Press();
    EXPECT_EQ(game::DataManager::Instance()->Gold(), 100);

    LoseAgain(popup);
    EXPECT_EQ(popup->priceBuyContinueTxt->text, "800");
    popup->buyContinueBtn->Press();
    Seconds(0.5);
    EXPECT_EQ(game::DataManager::Instance()->Gold(), 100) << "not enough gold changes nothing";
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_TRUE(popup->closeBtn->gameObject()->activeInHierarchy());
}

}  // namespace
