/*
 * Follows a win from the panel opening to the scene reload that brings back the home screen,
 * checking the level progress and the gold paid. Win sets up the street and the record separately,
 * which is how a first win and a replay are told apart. Claiming replaces the scene, so tests call
 * MarkScene before the press, wait for Reloaded, and then fetch panels afresh through Ui.
 */
#include "game/ui/panels/WinPanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "PanelFixture.h"

namespace {

using game::MapRegion;

class WinPanelTest : public testsupport::PanelFixture {
protected:
    game::DataManager* Data() { return game::DataManager::Instance(); }

    /// Puts level `level` of `map` on the street with the record's next level there at
    /// `next`, and opens the win panel as the finish does.
    game::WinPanel* Win(MapRegion map, int level, int next) {
        // All regions go back to level 1 first, so that progress from elsewhere cannot affect the
        // case.
        for (MapRegion each : game::MAP_REGIONS) Data()->MovePlayerTo(each, 1);
        Data()->MovePlayerTo(map, level);
        // The street takes its level from the record when the scene loads, so the level must be
        // set before this.
        engine.scenes().LoadScene(game::GAMEPLAY_SCENE);
        Frames(2);
        // Moved without a reload, so the street keeps `level`. Equal values make a first win;
        // level 1 with next 3 makes a replay.
        Data()->MovePlayerTo(map, next);
        game::WinPanel* panel = Ui()->winPanel.Get();
        panel->Show();
        return panel;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject()->activeSelf(); }
    int Reward(MapRegion map, int level) { return Data()->GetWindRewardData(game::BaseLevel{level, map}); }
};

TEST_F(WinPanelTest, AFirstWinAdvancesTheLevelAndItsBonusPaysThreefoldWithoutAnAdvert) {
    game::WinPanel* panel = Win(MapRegion::USA, 1, 1);
    const int reward = Reward(MapRegion::USA, 1);
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Data()->Record().usaLevel, 2);
    EXPECT_EQ(panel->goldAmount, reward);
    ASSERT_TRUE(RunUntil([&] { return Shown(panel->claimBonusBtn); }, 400));
    // Half a second more gives a late claim button the chance to appear before its absence is
    // checked.
    Seconds(0.5);
    EXPECT_FALSE(Shown(panel->claimBtn)) << "the first level offers the bonus alone";
    engine::GameObject* bonus = panel->claimBonusBtn->gameObject();
    // The advert mark is the button's last child.
    EXPECT_FALSE(bonus->GetChild(bonus->childCount() - 1)->activeSelf()) << "no advert mark";
    EXPECT_EQ(bonus->GetComponentInChildren<engine::Text>()->text, std::to_string(reward * 3));

    const int gold = Data()->Gold();
    MarkScene();
    panel->claimBonusBtn->Press();
    // The button locks at once, so a second press cannot claim the bonus again while the scene is
    // changing.
    EXPECT_FALSE(panel->claimBonusBtn->interactable());
    ASSERT_TRUE(RunUntil([&] { return Reloaded(); }, 400));
    EXPECT_EQ(Data()->Gold(), gold + reward * 3);
    Frames(2);
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_EQ(Run()->curLevelData.level, 2) << "the street shows the next level";
}

TEST_F(WinPanelTest, AReplayPaysHalfTheRewardAndLeavesTheProgressAlone) {
    game::WinPanel* panel = Win(MapRegion::USA, 1, 3);
    const int reward = Reward(MapRegion::USA, 1);
    EXPECT_EQ(Data()->Record().usaLevel, 3);
    // Integer division drops an odd coin: a reward of 25 would pay 12.
    EXPECT_EQ(panel->goldAmount, reward / 2);
    ASSERT_TRUE(RunUntil([&] { return Shown(panel->claimBtn); }, 400));
    EXPECT_FALSE(panel->processGo->activeSelf());

    const int gold = Data()->Gold();
    MarkScene();
    panel->claimBtn->Press();
    ASSERT_TRUE(RunUntil([&] { return Reloaded(); }, 400));
    EXPECT_EQ(Data()->Gold(), gold + reward / 2);
    EXPECT_EQ(Data()->Record().usaLevel, 3);
}

TEST_F(WinPanelTest, AFinishedRunEndsOnTheWinPanelWhoseClaimBringsBackTheHomeScreen) {
    LoadCustomLevel({}, 15);
    const int gold = Data()->Gold();
    // The expected reward is read before the run starts, as is the gold it will be added to.
    const int reward = Reward(MapRegion::USA, CUSTOM_LEVEL);
    Ui()->homeScreenPanel->startBtn->Press();
    game::WinPanel* panel = Ui()->winPanel.Get();
    ASSERT_TRUE(RunUntil([&] { return panel->IsShowing(); }, 60 * 10));
    EXPECT_EQ(Data()->Record().usaLevel, CUSTOM_LEVEL + 1);
    ASSERT_TRUE(RunUntil([&] { return Shown(panel->claimBtn); }, 400));
    MarkScene();
    panel->claimBtn->Press();
    ASSERT_TRUE(RunUntil([&] { return Reloaded(); }, 400));
    // The level had not been won before, so the plain claim pays the full reward and not half.
    EXPECT_EQ(Data()->Gold(), gold + reward);
    Frames(2);
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
}

TEST_F(WinPanelTest, WinningARegionsLastLevelMovesOnToTheNextRegionButNeverPastTheLast) {
    struct Case {
        MapRegion map;
        MapRegion after;
    };
    for (const Case& c : {Case{MapRegion::USA, MapRegion::FRANCE}, Case{MapRegion::JAPAN, MapRegion::JAPAN}}) {
        SCOPED_TRACE(static_cast<int>(c.map));
        const int last = Data()->GetLevelCount(c.map);
        // Playing the last level while it is also the next one makes this a first win, which is
        // what advances the record.
        Win(c.map, last, last);
        // The region's own counter goes one past its last level, even in the final region, where
        // the map stays the same.
        EXPECT_EQ(Data()->GetCurLevel(c.map), last + 1) << "counted in the region just played";
        EXPECT_EQ(Data()->Record().map, c.after);
    }
}

}  // namespace
