/*
 * Checks the map's region cards, the rules that open each region, and the grid from which a level
 * is picked. The tests write progress into the player record first and then open a card or the
 * grid, because showing a panel is what redraws it from the record. Cards and level buttons are
 * kept between showings, so several tests open the same panel twice and look for leftovers of the
 * earlier state. Picking a level leads on to the run, the top bar and the home screen, while the
 * record keeps its own next level.
 */
#include "game/ui/panels/MapPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/LevelBtn.h"
#include "game/ui/MapUI.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/SelectLevelPanel.h"
#include "game/ui/panels/TopbarPanel.h"
#include "support/RecordEdit.h"

namespace {

using game::MapRegion;

/// The map's cards and the level grid, on the shipped catalogue (100 USA, 60 France and
/// 60 Japan levels).
class MapPanelTest : public testsupport::PanelFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since loading a level depends on it.
        PanelFixture::SetUp();
        LoadLevel(1);
    }
    game::DataManager* Data() { return game::DataManager::Instance(); }
    game::MapUI* Card(MapRegion region) {
        game::MapPanel* map = Ui()->mapPanel.Get();
        // The map is shown before the list is read, and each call shows it again, so a card
        // reflects the latest edit of the record. The region's value is the card's index, and at()
        // throws if there is no such card.
        map->Show();
        return map->mapList.at(static_cast<size_t>(region)).Get();
    }
    // Reads the part's own switch only, so the answer does not depend on whether a parent is
    // hidden.
    static bool Active(const engine::Component* part) { return part->gameObject()->activeSelf(); }
    static bool Active(const engine::GameObject* object) { return object->activeSelf(); }
    game::SelectLevelPanel* Grid(MapRegion region) {
        game::SelectLevelPanel* grid = Ui()->selectLevelPanel.Get();
        // The grid is opened straight from the catalogue and not through a card, so a region that
        // is still locked, such as Japan, can be shown too.
        grid->Show(*Data()->RegionLevels(region));
        return grid;
    }
    std::vector<game::LevelBtn*> ActiveButtons(game::SelectLevelPanel* grid) {
        std::vector<game::LevelBtn*> shown;
        // Surplus buttons stay in the list switched off, so the list's size alone does not tell
        // how many levels are shown.
        for (auto& button : grid->levelBtnList) {
            if (button->gameObject()->activeSelf()) shown.push_back(button.Get());
        }
        return shown;
    }
};

TEST_F(MapPanelTest, FranceOpensAtAHundredCompletedUsaLevels) {
    struct Case {
        int nextUsaLevel;
        bool open;
        const char* text;
        float fill;
        const char* usaTag;
    };
    // The record holds the next level, so 100 means 99 completed and France still closed, while
    // 101 means 100 and open. At 151 the text runs on to 150/100 but the bar stops at 1. The last
    // case returns to a closed card after two open ones, so what opening had hidden must come
    // back.
    for (Case c :
         {Case{100, false, "99/100", 0.99f, "Level 100"}, Case{101, true, "100/100", 1.0f, "Level 100"},
          Case{151, true, "150/100", 1.0f, "Level 100"}, Case{14, false, "13/100", 0.13f, "Level 14"}}) {
        SCOPED_TRACE(c.text);
        testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.usaLevel = c.nextUsaLevel; });
        game::MapUI* france = Card(MapRegion::FRANCE);
        EXPECT_EQ(france->btn->interactable(), c.open);
        EXPECT_EQ(france->processTxt->text, c.text);
        EXPECT_FLOAT_EQ(france->processBar->fillAmount, c.fill);
        EXPECT_EQ(Active(france->descriptionTxt.Get()), !c.open);
        EXPECT_EQ(france->preview->color.a, c.open ? 1.0f : 0.5f);
        EXPECT_FALSE(Active(france->adsBtn.Get()));
        // An open card shows the player's level there in place of the unlock progress.
        EXPECT_EQ(Active(france->playTag.Get()), c.open);
        EXPECT_EQ(Active(france->processTxt.Get()), !c.open);
        EXPECT_EQ(Active(france->processBar->gameObject()->parent()), !c.open);
        game::MapUI* usa = Card(MapRegion::USA);
        EXPECT_TRUE(usa->btn->interactable());
        EXPECT_TRUE(Active(usa->playTag.Get()));
        EXPECT_EQ(usa->levelTxt->text, c.usaTag) << "the last level once past the region's end";
    }
}

TEST_F(MapPanelTest, WinningTheHundredthUsaLevelOpensFrance) {
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.usaLevel = 100; });
    EXPECT_FALSE(Card(MapRegion::FRANCE)->btn->interactable());
    // The card was already made and drawn as locked; closing the map and showing it again must
    // pick up the win.
    Data()->WinLevel(game::BaseLevel{100, MapRegion::USA});
    Ui()->mapPanel->Hide();
    game::MapUI* france = Card(MapRegion::FRANCE);
    EXPECT_TRUE(france->btn->interactable());
    EXPECT_EQ(france->processTxt->text, "100/100");
}

TEST_F(MapPanelTest, JapanOpensAfterTheTenthWatchedAdvertAndItsButtonGoes) {
    game::MapUI* japan = Card(MapRegion::JAPAN);
    EXPECT_EQ(japan->descriptionTxt->text, "Watch 10 ads to open");
    // The card's handler is called directly, as if an advert had finished, and the card must
    // redraw its count without the map being shown again.
    for (int watched = 1; watched <= 9; ++watched)
        japan->OnAdvertWatched();
    EXPECT_FALSE(japan->btn->interactable());
    EXPECT_TRUE(Active(japan->adsBtn.Get()));
    EXPECT_EQ(japan->processTxt->text, "9/10");

    japan->OnAdvertWatched();
    EXPECT_TRUE(japan->btn->interactable());
    EXPECT_FALSE(Active(japan->adsBtn.Get()));
    EXPECT_FALSE(Active(japan->descriptionTxt.Get()));
    EXPECT_EQ(japan->processTxt->text, "10/10");
    japan->OnAdvertWatched();
    EXPECT_EQ(Data()->Record().watchAddsUnlockMapCount, 10) << "the count stops where Japan opens";
}

TEST_F(MapPanelTest, AnOpenCardOpensItsRegionsGridAndALockedOneDoesNot) {
    // Next level 5 means four completed, far from the hundred that France needs, so its card is
    // locked.
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.usaLevel = 5; });
    Card(MapRegion::FRANCE)->btn->Press();
    EXPECT_FALSE(Ui()->selectLevelPanel->IsShowing());
    Card(MapRegion::USA)->btn->Press();
    ASSERT_TRUE(Ui()->selectLevelPanel->IsShowing());
    EXPECT_EQ(Ui()->selectLevelPanel->regionName->text, "USA");
    EXPECT_EQ(Ui()->mapPanel->mapList.size(), 3u) << "cards are made once";
    Ui()->mapPanel->Hide();
    EXPECT_FALSE(Ui()->selectLevelPanel->IsShowing()) << "closing the map closes its grid";
}

TEST_F(MapPanelTest, LevelsPastTheHighestUnlockedOneCannotBePicked) {
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.usaLevel = 14; });
    std::vector<game::LevelBtn*> buttons = ActiveButtons(Grid(MapRegion::USA));
    ASSERT_EQ(buttons.size(), 100u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The index starts at 0 and levels at 1: index 13 is level 14, the highest that can be
        // picked, and index 14 is level 15, which cannot.
        EXPECT_EQ(buttons[i]->btn->interactable(), i + 1 <= 14);
        EXPECT_EQ(buttons[i]->levelTxt->text, std::to_string(i + 1));
    }
}

TEST_F(MapPanelTest, ButtonsAreReusedAndSurplusOnesPutAway) {
    game::SelectLevelPanel* grid = Grid(MapRegion::USA);
    game::LevelBtn* first = grid->levelBtnList.front().Get();
    // Japan needs 60 of the 100 buttons already made, so 40 are switched off; going back to USA
    // must switch them on again. The unchanged first pointer shows that the buttons were not made
    // anew.
    Grid(MapRegion::JAPAN);
    EXPECT_EQ(grid->levelBtnList.size(), 100u);
    EXPECT_EQ(ActiveButtons(grid).size(), 60u);
    EXPECT_EQ(grid->levelBtnList.front().Get(), first);
    EXPECT_EQ(grid->regionName->text, "JAPAN");
    Grid(MapRegion::USA);
    EXPECT_EQ(ActiveButtons(grid).size(), 100u);
}

TEST_F(MapPanelTest, AGiftMarkGoesOnceItsGiftIsCollectedWhileAPortalMarkStays) {
    int giftLevel = 0, portalLevel = 0;
    for (game::Level& level : *Data()->RegionLevels(MapRegion::USA)) {
        for (const game::Milestone& m : level.Milestone()) {
            // Finds the first level with each kind of mark instead of fixing level numbers, so the
            // test survives changes to the catalogue. Zero means none found yet, and the asserts
            // below stop the test if it stays so.
            if (m.id == 1 && !giftLevel) giftLevel = level.level;
            if (m.id == 3 && !portalLevel) portalLevel = level.level;
        }
    }
    ASSERT_GT(giftLevel, 0);
    ASSERT_GT(portalLevel, 0);
    game::SelectLevelPanel* grid = Grid(MapRegion::USA);
    // Buttons stand in level order, so level n is at index n - 1.
    EXPECT_TRUE(grid->levelBtnList[giftLevel - 1]->giftIcon->activeSelf());
    EXPECT_TRUE(grid->levelBtnList[portalLevel - 1]->portalIcon->activeSelf());
    Data()->AddLevelCollectedGift(game::BaseLevel{giftLevel, MapRegion::USA});
    // Shown again so that the buttons are redrawn from the record with the gift collected.
    Grid(MapRegion::USA);
    EXPECT_FALSE(grid->levelBtnList[giftLevel - 1]->giftIcon->activeSelf());
    EXPECT_TRUE(grid->levelBtnList[portalLevel - 1]->portalIcon->activeSelf());
}

TEST_F(MapPanelTest, TheGridScrollsToTheRowOfTheHighestOpenLevelButNeverAboveTheTop) {
    struct Case {
        int highest;
        int row;
    };
    // The results fit rows of four with one row kept above the target: level 14 is in row 3
    // counted from 0, which gives 2, and level 100 is in row 24, which gives 23. Levels 1 to 8
    // would give -1 or 0, so the result is held at 0.
    for (Case c : {Case{1, 0}, Case{4, 0}, Case{5, 0}, Case{8, 0}, Case{9, 1}, Case{10, 1}, Case{14, 2},
                   Case{100, 23}}) {
        EXPECT_EQ(game::SelectLevelPanel::ScrollRow(c.highest), c.row) << c.highest;
    }
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.usaLevel = 14; });
    game::SelectLevelPanel* grid = Grid(MapRegion::USA);
    Seconds(0.2f);
    const float height = grid->levelBtnParent->rect().height;
    // A hundred levels in fours make 25 rows, so one row is a 25th of the content's height, and
    // level 14 scrolls it by two of them.
    EXPECT_NEAR(grid->levelBtnParent->anchoredPosition.y, 2 * height / 25, 1.0f);
}

TEST_F(MapPanelTest, PickingALevelPutsItOnTheStreetAndTheTopBarThenGoesHome) {
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.usaLevel = 6; });
    game::SelectLevelPanel* grid = Grid(MapRegion::USA);
    // Index 2 is level 3, below the record's next level 6, so it is open to be played again.
    grid->levelBtnList[2]->btn->Press();
    EXPECT_EQ(Run()->curLevelData.level, 3);
    EXPECT_EQ(Ui()->topbarPanel->curLevelTxt->text, "3");
    EXPECT_TRUE(Ui()->homeScreenPanel->IsShowing());
    EXPECT_FALSE(Ui()->mapPanel->IsShowing());
    EXPECT_EQ(Data()->Record().usaLevel, 6) << "a replay does not move the record on";
}

}  // namespace
