/*
 * Checks the home screen from the first frame of a level to the start of a run, then its event,
 * achievement and daily reward badges and the level labels of the top bar. The badge tests share
 * one pattern: write a state into the player record, let the panel redraw by loading a level,
 * running frames or calling its check directly, and compare labels and icons. Time comes from the
 * engine's clock, which the tests set and advance by hand, so countdowns of days pass at once. The
 * order matters where a level is loaded, because the record and clock are prepared first when the
 * opening display is what is checked.
 */
#include "game/ui/panels/HomeScreenPanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/NotifiBtn.h"
#include "game/ui/panels/FailPopup.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/TopbarPanel.h"
#include "game/ui/panels/TutPanel.h"
#include "game/ui/panels/WinPanel.h"
#include "PanelFixture.h"
#include "support/RecordEdit.h"

namespace {

class HomeScreenPanelTest : public testsupport::PanelFixture {};

TEST_F(HomeScreenPanelTest, TheSceneOpensOnTheHomeScreenWithTheTopBar) {
    LoadLevel(1);
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_TRUE(Ui()->topbarPanel->IsShowing());
    EXPECT_FALSE(Ui()->gameplayBtnPanel->IsShowing());
    EXPECT_FALSE(Ui()->winPanel->IsShowing());
    EXPECT_FALSE(Ui()->failPopup->IsShowing());
    EXPECT_FALSE(Ui()->tutPanel->IsShowing());
}

TEST_F(HomeScreenPanelTest, TheStartButtonStartsOneRunAndReportsItsLevel) {
    engine::Engine& engine = engine::Engine::Get();
    // The analytics service is replaced before the level loads, so the events of the whole run
    // land in a file under the fixture's data folder, which is read back at the end.
    engine.services().analytics =
        std::make_unique<engine::FileAnalytics>(data.Path() / engine::FileAnalytics::FILE_NAME, engine.clock());
    LoadLevel(1);
    engine::Button* start = Ui()->homeScreenPanel->startBtn.Get();
    ASSERT_NE(start, nullptr);
    start->Press();
    // A second tap while the run starts: the screen is on its way out.
    Ui()->homeScreenPanel->OnBtnStartClicked();
    Frames(30);
    EXPECT_TRUE(Run()->isPlaying());
    EXPECT_FALSE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_TRUE(Ui()->gameplayBtnPanel->IsShowing());
    Frames(60);
    EXPECT_GT(Run()->DistanceTraveled(), 0);

    std::ifstream file(data.Path() / engine::FileAnalytics::FILE_NAME);
    // The second start above calls the handler directly instead of pressing the button, so a count
    // of one shows that the panel itself ignores it. If the file could not be opened, the loop
    // would not run and the count would stay 0, which also fails.
    int starts = 0;
    for (std::string line; std::getline(file, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] != "level_start") continue;
        ++starts;
        EXPECT_EQ(event["params"]["level"], "0_1");
    }
    EXPECT_EQ(starts, 1);
}

}  // namespace

namespace {

using game::HomeScreenPanel;

class HomeScreenBadgesTest : public testsupport::PanelFixture {
protected:
    HomeScreenPanel* Home() { return Ui()->homeScreenPanel.Get(); }
    const game::PlayerData& Record() { return game::DataManager::Instance()->Record(); }
    // Record() hands out a const reference, so changes to the saved state go through this wrapper
    // around the shared test helper.
    template <class Edit>
    void EditRecord(Edit&& edit) { testsupport::EditRecord(*game::DataManager::Instance(), edit); }
    // Looks at the whole chain of parents, so a label that is switched on inside a hidden group
    // counts as not shown.
    static bool Shows(const engine::Ref<engine::Text>& label) { return label->gameObject()->activeInHierarchy(); }
};

TEST_F(HomeScreenBadgesTest, EventsAndEndlessOpenAfterTwoAndNineLevelsWithTheirHintsBefore) {
    struct Case {
        int nextLevel;  // completed levels = nextLevel - 1
        bool events;
        bool endless;
    };
    // Each threshold is tested on both sides: next level 2 means one completed level and closed
    // events, 3 means two and open events; 9 means eight and closed endless, 10 means nine and
    // open endless.
    for (const Case& c : {Case{2, false, false}, Case{3, true, false}, Case{9, true, false}, Case{10, true, true}}) {
        SCOPED_TRACE(c.nextLevel);
        LoadLevel(c.nextLevel);
        EXPECT_EQ(Home()->eventBtn->interactable(), c.events);
        EXPECT_EQ(Shows(Home()->unlockLvEventTxt), !c.events);
        EXPECT_EQ(Shows(Home()->cdEventTxt), c.events);
        EXPECT_EQ(Home()->endLessBtn->interactable(), c.endless);
        EXPECT_EQ(Shows(Home()->unlockLvEndlessTxt), !c.endless);
        if (!c.events) {
            EXPECT_EQ(Home()->unlockLvEventTxt->text, "Unlock at\nLv 3");
        }
        if (!c.endless) {
            EXPECT_EQ(Home()->unlockLvEndlessTxt->text, "Unlock at\nLv 10");
        }
    }
}

TEST_F(HomeScreenBadgesTest, TheEventCountdownIsReadFromTheClockAndANewSetIsChosenWhenItEnds) {
    engine.clock().Set(*engine::Clock::Parse("2026-12-24T08:00:00"));
    const std::int64_t now = engine.clock().UnixSeconds();
    const std::int64_t left = 5 * 3600 + 7 * 60 + 30;
    // The set's lifetime is read from a default-constructed panel, so the test follows that
    // default; the full countdown of 03d00h00m expected below ties it to three days.
    const std::int64_t setLifetime = HomeScreenPanel{}.timeEvent;
    EditRecord([&](game::PlayerData& r) {
        // The record keeps the moment the set was drawn, not its end. Moving that moment back by
        // the lifetime less `left` leaves exactly 5 h 7 min 30 s, and the label drops the odd 30
        // seconds.
        r.timeCdEvent = now - setLifetime + left;
        // A single event stands in for the set, so finding three later proves that a new one was
        // drawn.
        r.eventList = {game::DataManager::Instance()->eventsData.front()};
    });
    LoadLevel(3);
    EXPECT_EQ(Home()->cdEventTxt->text, "00d05h07m");
    // An hour in the background: the next redraw shows it.
    engine.clock().Advance(3600);
    Seconds(1.5);
    EXPECT_EQ(Home()->cdEventTxt->text, "00d04h07m");
    // With the hour already passed, this brings the remaining time to exactly zero, which must
    // already count as ended.
    engine.clock().Advance(left - 3600);
    Seconds(1.5);
    EXPECT_EQ(Record().timeCdEvent, engine.clock().UnixSeconds());
    ASSERT_EQ(Record().eventList.size(), 3u);
    // The new set holds one event for each difficulty, in rising order: slot 0 has 1, slot 2 has
    // 3.
    for (int diff = 1; diff <= 3; ++diff) EXPECT_EQ(Record().eventList[diff - 1].diff, diff);
    EXPECT_EQ(Record().playerEventDatas.back().type, game::EventType::CompleteAllEvent);
    EXPECT_EQ(Home()->cdEventTxt->text, "03d00h00m");
}

TEST_F(HomeScreenBadgesTest, AClockSetBackBeyondTheSetsLifetimeDrawsANewSet) {
    engine.clock().Set(*engine::Clock::Parse("2026-12-24T08:00:00"));
    const std::int64_t setLifetime = HomeScreenPanel{}.timeEvent;
    EditRecord([&](game::PlayerData& r) {
        r.timeCdEvent = engine.clock().UnixSeconds() - 3600;
        r.eventList = {game::DataManager::Instance()->eventsData.front()};
        // A claim from the old set, which has to be gone once a new one is drawn.
        r.eventIdHasClaim = {r.eventList.front().id};
    });
    LoadLevel(3);
    EXPECT_EQ(Home()->cdEventTxt->text, "02d23h00m");
    // Ten days back the set would have 12d23h to run and be frozen that long.
    engine.clock().Advance(-10 * 86400);
    Seconds(1.5);
    EXPECT_EQ(Record().timeCdEvent, engine.clock().UnixSeconds());
    EXPECT_EQ(Record().eventList.size(), 3u);
    EXPECT_TRUE(Record().eventIdHasClaim.empty());
    EXPECT_EQ(Home()->cdEventTxt->text, "03d00h00m");
    // Forward again, to within the new set's life: it runs on.
    const std::int64_t drawn = Record().timeCdEvent;
    // One hour short of the lifetime counted from the new draw, so the set must be kept and its
    // draw time left unchanged.
    engine.clock().Advance(setLifetime - 3600);
    Seconds(1.5);
    EXPECT_EQ(Record().timeCdEvent, drawn);
    EXPECT_EQ(Home()->cdEventTxt->text, "00d01h00m");
}

TEST_F(HomeScreenBadgesTest, TheBadgesFollowTheRecord) {
    LoadLevel(3);
    game::DataManager* data = game::DataManager::Instance();
    // Events: a chosen event whose goal is reached and not claimed.
    const game::EventData event = data->eventsData.front();
    // The player's progress is set to exactly the event's goal, so reaching the value is enough
    // without passing it.
    EditRecord([&](game::PlayerData& r) {
        r.eventList = {event};
        r.playerEventDatas = {{event.type, event.value}};
    });
    Home()->CheckNotifiEventBtn();
    EXPECT_TRUE(Home()->eventBtn->IsOnNotifiIcon());
    EditRecord([&](game::PlayerData& r) { r.eventIdHasClaim = {event.id}; });
    // The icon is switched off by hand first, so the check that follows is tested on whether it
    // would light it again for a claimed event.
    Home()->SetNotifiEventBtn(false);
    Home()->CheckNotifiEventBtn();
    EXPECT_FALSE(Home()->eventBtn->IsOnNotifiIcon());

    // Achievements: a reached goal, until it is claimed.
    const game::AchievementData& goal = data->achievements.front();
    // One below the goal keeps the icon off; the next edit raises the progress to the goal itself.
    // The empty third part is the list of claimed achievements.
    EditRecord([&](game::PlayerData& r) { r.achievementPlayerDataList = {{goal.eventType, goal.value - 1, {}}}; });
    Home()->CheckNotifiAchievement();
    EXPECT_FALSE(Home()->achievementBtn->IsOnNotifiIcon());
    EditRecord([&](game::PlayerData& r) { r.achievementPlayerDataList.front().value = goal.value; });
    Home()->CheckNotifiAchievement();
    EXPECT_TRUE(Home()->achievementBtn->IsOnNotifiIcon());
    EditRecord([&](game::PlayerData& r) { r.achievementPlayerDataList.front().achievementHasClaim = {goal.id}; });
    Home()->CheckNotifiAchievement();
    EXPECT_FALSE(Home()->achievementBtn->IsOnNotifiIcon());

    // Daily rewards: a new login day grants the next one, which waits to be taken.
    EditRecord([](game::PlayerData& r) { r.dayLoginCount = 0; });
    // A full day later, a single frame has to be enough for the new login day to be noticed and
    // the badge lit.
    engine.clock().Advance(24 * 3600);
    Frames(1);
    EXPECT_TRUE(Home()->dailyRewardBtn->IsOnNotifiIcon());
    // Marking the daily login items as used leaves nothing waiting to be taken; items unlocked in
    // other ways keep their status.
    EditRecord([](game::PlayerData& r) {
        for (game::SaveDataItem& item : r.collections) {
            if (item.unlocktype == game::ItemUnlockType::DailyLogin) item.status = game::ItemStatus::HasUsed;
        }
    });
    Home()->SetNotifiDailyBtn();
    EXPECT_FALSE(Home()->dailyRewardBtn->IsOnNotifiIcon());
}

TEST_F(HomeScreenBadgesTest, TheTopBarShowsTheLevelOnTheStreet) {
    LoadLevel(4);
    Frames(2);  // the labels read the street once it is dressed
    game::TopbarPanel* topbar = Ui()->topbarPanel.Get();
    EXPECT_EQ(topbar->curLevelTxt->text, "4");
    EXPECT_EQ(topbar->nextLevelTxt->text, "5");
    // A level picked from the grid is put on the street; the record's next level stays.
    Run()->curLevelData = *game::DataManager::Instance()->FindLevel(2, game::MapRegion::USA);
    topbar->OnLevelChange();
    EXPECT_EQ(topbar->curLevelTxt->text, "2");
    EXPECT_EQ(topbar->nextLevelTxt->text, "3");
    EXPECT_EQ(Record().usaLevel, 4);
}

}  // namespace
