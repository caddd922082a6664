/*
 * Runs the events panel from the home screen's button to the cards and back, with a fixed clock
 * and a known set of three tasks. Progress is tracked into the record, and opening the panel draws
 * the cards from it, so a test tracks first and then opens. Claims pay gold and note the task's
 * id, and the bonus card counts finished tasks. The later tests cover a set of the wrong size, a
 * new set, the badge on the home screen and where the go button leads.
 */
#include "game/ui/panels/EventPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/NotifiBtn.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/StorePanel.h"
#include "game/ui/prefab/EventUI.h"
#include "support/RecordEdit.h"

namespace {

using game::EventType;
using game::EventUI;

/// The events screen on the shipped catalogue, over a set drawn out of difficulty order: a
/// hard task of gold (17), an easy one of wins (1) and a medium one of portals (14).
class EventPanelTest : public testsupport::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The clock is set before the record is edited, since the set's start time is taken from
        // it.
        engine.clock().Set(*engine::Clock::Parse("2026-03-01T10:00:00"));
        testsupport::EditRecord(*Data(), [this](game::PlayerData& record) {
            record.timeCdEvent = engine.clock().UnixSeconds();
            record.eventList = {Event(17), Event(1), Event(14)};
            // One counter at zero for each task type in the set, and one for the bonus.
            record.playerEventDatas = {{EventType::CollectionCoin, 0},
                                       {EventType::LevelCompleted, 0},
                                       {EventType::EnterPortal, 0},
                                       {EventType::CompleteAllEvent, 0}};
        });
        LoadLevel(3);
    }
    game::DataManager* Data() { return game::DataManager::Instance(); }
    // Finds a task of the catalogue by id. An unknown id fails the test and gives an empty task,
    // so the test runs on but can't pass.
    game::EventData Event(std::int32_t id) {
        for (const game::EventData& event : Data()->eventsData) {
            if (event.id == id) return event;
        }
        ADD_FAILURE() << "no event " << id;
        return {};
    }
    game::EventPanel* Panel() { return Ui()->eventPanel.Get(); }
    /// Opens the panel (closing it first when it shows) and waits for its opening.
    game::EventPanel* Open() {
        // Progress tracked while the panel is open needs a fresh opening to reach the cards, so an
        // open panel is closed first.
        if (Panel()->IsShowing()) Close();
        Ui()->homeScreenPanel->OnBtnEventClicked();
        Seconds(0.5);
        return Panel();
    }
    void Close() {
        Panel()->Hide();
        Seconds(0.5);
    }
    EventUI* Row(std::size_t i) { return Panel()->events.at(i).Get(); }
    EventUI* Bonus() { return Panel()->CompleteAllEvent.Get(); }
    /// "claim", "go" or "tick": what the card offers.
    static std::string Offers(const EventUI* row) {
        const bool claim = row->claimBtn->gameObject()->activeSelf();
        const bool go = row->goBtn->gameObject()->activeSelf();
        const bool tick = row->checkIcon->activeSelf();
        // The flags add up as 0 or 1, and exactly one has to be on. Otherwise the text returned
        // lists all three, which matches no expected word and shows in the failure message what
        // was visible.
        if (claim + go + tick != 1)
            return "claim " + std::to_string(claim) + " go " + std::to_string(go) + " tick " +
                   std::to_string(tick);
        return claim ? "claim" : go ? "go" : "tick";
    }
    void Track(EventType type, std::int32_t value) { Data()->TrackGameEvent(type, value); }
};

TEST_F(EventPanelTest, TheCardsShowTheTasksByDifficultyThenTheBonus) {
    Open();
    ASSERT_EQ(Panel()->events.size(), 3u);
    const std::vector<std::string> tasks = {Row(0)->detailTxt->text, Row(1)->detailTxt->text,
                                            Row(2)->detailTxt->text};
    // The record holds 17, 1, 14, and the cards show 1, 14, 17, so a row's index is not the index
    // in the record's list.
    EXPECT_EQ(tasks, (std::vector<std::string>{"Win a level", "Hop through a portal", "Collect 2000 gold"}));
    EXPECT_EQ(Row(2)->amountCoin->text, std::to_string(Event(17).reward));
    EXPECT_EQ(Row(0)->gameObject()->GetComponent<engine::Image>()->spriteName(), "UI/Event/card_easy");
    EXPECT_EQ(Row(2)->gameObject()->GetComponent<engine::Image>()->spriteName(), "UI/Event/card_hard");
    EXPECT_EQ(Bonus()->detailTxt->text, "Complete Campaign");
    EXPECT_EQ(Bonus()->amountCoin->text, std::to_string(Bonus()->reward));
    EXPECT_EQ(Bonus()->fillAmountTxt->text, "0/3");
    EXPECT_EQ(Bonus()->gameObject()->GetComponent<engine::Image>()->spriteName(), "UI/Event/card_campaign");
    EXPECT_FALSE(Bonus()->giftBoxIcon->activeSelf());
    // The set started at this very moment of the clock, so its full three days are left.
    EXPECT_EQ(Panel()->timerTxt->text, "03d00h00m");

    // Progress beyond a target shows the target twice and a full bar.
    Track(EventType::LevelCompleted, 5);
    Track(EventType::CollectionCoin, 500);
    Open();
    EXPECT_EQ(Row(0)->fillAmountTxt->text, "1/1");
    EXPECT_FLOAT_EQ(Row(0)->processBar->fillAmount, 1.0f);
    EXPECT_EQ(Offers(Row(0)), "claim");
    EXPECT_EQ(Row(2)->fillAmountTxt->text, "500/2000");
    // 500 of 2000 gold is a quarter of the bar.
    EXPECT_FLOAT_EQ(Row(2)->processBar->fillAmount, 0.25f);
    EXPECT_EQ(Offers(Row(2)), "go");
    EXPECT_EQ(Bonus()->fillAmountTxt->text, "1/3");
}

TEST_F(EventPanelTest, TheBonusComesWithTheThirdTaskClaimedOrNotAndPaysItOnce) {
    Track(EventType::LevelCompleted, 1);
    Track(EventType::EnterPortal, 1);
    Open();
    Row(0)->claimBtn->Press();
    // The player starts without gold, so the total equals the reward of the first task.
    EXPECT_EQ(Data()->Gold(), Event(1).reward);
    EXPECT_EQ(Offers(Row(0)), "tick");
    // The claimed win and the unclaimed portal both count: the bonus goes by tasks done, whether
    // or not they were paid out.
    EXPECT_EQ(Bonus()->fillAmountTxt->text, "2/3");
    EXPECT_EQ(Offers(Bonus()), "go");

    Track(EventType::CollectionCoin, 2000);
    Close();
    const std::int32_t before = Data()->Gold();
    // Opening several times must neither pay the bonus nor use it up. Only the press further down
    // may change the gold.
    for (int opening = 0; opening < 3; ++opening)
        Open();
    EXPECT_EQ(Bonus()->fillAmountTxt->text, "3/3");
    EXPECT_EQ(Offers(Row(1)), "claim") << "the portal task is done but not claimed";
    ASSERT_EQ(Offers(Bonus()), "claim");
    Bonus()->claimBtn->Press();
    // Calls the handler directly, as the button may no longer be on offer after the first claim.
    // The gold and the list of claimed ids must stay as one claim left them.
    Bonus()->OnBtnClaimClicked(Bonus()->reward);  // a second tap that slipped through
    EXPECT_EQ(Data()->Gold(), before + Bonus()->reward);
    // The bonus is recorded under its own id in the same list as the tasks. The portal task is
    // absent, as it was never claimed.
    EXPECT_EQ(Data()->Record().eventIdHasClaim,
              (std::vector<std::int32_t>{1, game::DataModel::COMPLETE_ALL_EVENT_ID}));
    Open();
    EXPECT_EQ(Offers(Bonus()), "tick");
    EXPECT_EQ(Data()->Gold(), before + Bonus()->reward);
}

TEST_F(EventPanelTest, ASetOfAnotherSizeThanTheCardsLogsWrongDataAndLeavesThem) {
    Open();
    Close();
    // Leaves two tasks for three cards, a mismatch the panel has to notice on opening.
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.eventList.pop_back(); });
    // With this win the first card would offer a claim if it were drawn again, so a card still on
    // "go" shows that nothing was touched.
    Track(EventType::LevelCompleted, 1);
    engine::LogCapture log;
    Open();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Wrong Data"});
    EXPECT_EQ(Offers(Row(0)), "go") << "the cards as they were";
}

TEST_F(EventPanelTest, ANewSetAfterOneAllDoneAndClaimedShowsItsTasksInProgress) {
    Track(EventType::LevelCompleted, 1);
    Track(EventType::EnterPortal, 1);
    Track(EventType::CollectionCoin, 2000);
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) {
        // The claims are written straight into the record, which skips the payouts and leaves only
        // the finished state to draw.
        r.eventIdHasClaim = {1, 14, 17, game::DataModel::COMPLETE_ALL_EVENT_ID};
    });
    Open();
    EXPECT_EQ(Offers(Bonus()), "tick");
    Close();
    // The picker answers 0 every time, which makes the draw repeatable. Neither the old claims nor
    // the old progress may show on the new cards.
    Data()->StartEventSet(engine.clock().UnixSeconds(), [](std::size_t) { return 0; });
    Open();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Offers(Row(i)), "go") << Row(i)->detailTxt->text;
    EXPECT_EQ(Bonus()->fillAmountTxt->text, "0/3");
    EXPECT_EQ(Offers(Bonus()), "go");
}

TEST_F(EventPanelTest, ClosingLightsTheBadgeForADoneTaskAndTheSetRunningOutClosesThePanelAndPutsItOut) {
    Track(EventType::LevelCompleted, 1);
    Open();
    Close();
    // The badge is looked at after closing, while the finished task is still unclaimed.
    EXPECT_TRUE(Ui()->homeScreenPanel->eventBtn->IsOnNotifiIcon());

    Open();
    // Read from the home screen just after opening, so moving the clock by this many seconds
    // brings the set to its end.
    const std::int64_t setLifetime = Ui()->homeScreenPanel->timeEvent;
    engine.clock().Advance(setLifetime);
    // The clock has jumped, but the panel can react only once frames run.
    Seconds(1.5);
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_EQ(Data()->Record().timeCdEvent, engine.clock().UnixSeconds()) << "a new set";
    EXPECT_FALSE(Ui()->homeScreenPanel->eventBtn->IsOnNotifiIcon()) << "nothing of the new set is done";
}

TEST_F(EventPanelTest, GoingFromASpendingTaskOpensTheStoreAndFromAnyOtherTheHomeScreen) {
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) {
        // Takes the place of the hard gold task, so the set is now 5, 1, 14. The spending task
        // fills the first card and the wins move to the second.
        r.eventList[0] = Event(5);  // spend 200 gold
    });
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) {
        // The set-up made no counter for spending, so the swapped-in task gets one here.
        r.playerEventDatas.push_back({EventType::UseCoin, 0});
    });
    Open();
    Row(1)->goBtn->Press();  // wins
    Seconds(0.5);
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    // The go button closed the panel, so it is opened again to try the other card.
    Open();
    Row(0)->goBtn->Press();  // the easy one is now the spending one
    Seconds(0.5);
    EXPECT_FALSE(Panel()->IsShowing());
    EXPECT_TRUE(Ui()->storePanel->IsShowing());
    EXPECT_FALSE(Ui()->homeScreenPanel->IsShowing());
}

}  // namespace
