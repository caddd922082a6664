/*
 * Sends named keys to the engine's input and checks their effect on the run and on the panels.
 * During a run the keys move the cat; elsewhere Escape is answered by one panel at a time, the
 * quit question on the home screen or the give-up button of the fail popup. A key is pressed and
 * released in separate steps with frames between, so a test can look at the state while it is
 * held. Half-second waits let popups open or close before the next key.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/panels/FailPopup.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/QuitPopup.h"
#include "PanelFixture.h"

namespace {

/// The keys in the scene "Gameplay": jump and sit keys press on the run's hints, and Escape
/// (or a phone's back button) goes to the top panel that has a way out.
class KeyboardTest : public testsupport::PanelFixture {
protected:
    void Key(const char* name, bool down) {
        // The frames after the event let the scene handle it before the caller checks the result
        // or sends the next key.
        engine.input().Key(name, down);
        Frames(2);
    }
    void Back() {
        Key("Escape", true);
        Key("Escape", false);
    }
    game::QuitPopup* Quit() { return Ui()->quitPopup.Get(); }
};

TEST_F(KeyboardTest, DuringARunSpaceJumpsAndLeftHeldSitsButOnTheHomeScreenTheyDoNothing) {
    LoadLevel(CUSTOM_LEVEL);
    Key("Space", true);
    Key("Space", false);
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing()) << "no press lands on the home screen's buttons";
    EXPECT_FALSE(Run()->isPlaying());

    Ui()->homeScreenPanel->startBtn->Press();
    Seconds(1);
    ASSERT_TRUE(Run()->isPlaying());
    Key("Space", true);
    EXPECT_TRUE(Cat()->IsJumping());
    Key("Space", false);
    // The jump has to be over before Left is pressed, so the sit is tested on the ground.
    Seconds(1.5);
    ASSERT_FALSE(Cat()->IsJumping());
    Key("Left", true);
    Seconds(0.5);
    EXPECT_TRUE(Cat()->isTouchSit);
    Key("Left", false);
    EXPECT_FALSE(Cat()->isTouchSit);
}

TEST_F(KeyboardTest, OnTheHomeScreenItAsksBeforeQuittingAndBackAgainStays) {
    LoadLevel(1);
    ASSERT_NE(Quit(), nullptr);
    ASSERT_FALSE(Quit()->IsShowing());
    Back();
    EXPECT_TRUE(Quit()->IsShowing());
    EXPECT_EQ(Quit()->gameObject()->GetSiblingIndex(), Quit()->gameObject()->parent()->childCount() - 1)
        << "drawn over everything";
    Seconds(0.5);
    Back();
    Seconds(0.5);
    EXPECT_FALSE(Quit()->IsShowing());
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_FALSE(engine.quitRequested());

    Back();
    Quit()->yesBtn->Press();
    EXPECT_TRUE(engine.quitRequested()) << "leaving quits as closing the window does";
}

TEST_F(KeyboardTest, ALostRunsPopupGivesUpThroughItsOwnButtonOnce) {
    LoadLevel(1);
    StartRun();
    Run()->OnPlayerLose(false);
    game::FailPopup* popup = Ui()->failPopup.Get();
    popup->Show();
    Seconds(0.5);
    Back();
    EXPECT_TRUE(popup->failTitle->activeSelf()) << "given up";
    // Asks about the whole hierarchy, since giving up hides the buttons by switching off their
    // parent.
    EXPECT_FALSE(popup->closeBtn->gameObject()->activeInHierarchy());
    // A second Back while the popup is giving up must not fall through to the quit question.
    Back();
    EXPECT_FALSE(Quit()->IsShowing());
}

TEST_F(KeyboardTest, AWayOutNotShownYetHoldsTheKeyAtItsPanel) {
    LoadLevel(1);
    game::FailPopup* popup = Ui()->failPopup.Get();
    popup->Show();
    Seconds(0.5);
    // As a timed decline before its time: the popup stays, and nothing under it hears the key.
    popup->closeBtn->gameObject()->SetActive(false);
    Back();
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_FALSE(popup->failTitle->activeSelf());
    EXPECT_FALSE(Quit()->IsShowing()) << "the home screen below it is not asked";
}

}  // namespace
