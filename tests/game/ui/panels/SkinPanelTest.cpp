/*
 * Exercises the skin collection from opening to closing: camera framing, page swipes, the info
 * view with its progress and effects, and what gets worn. Each test reaches the panel through
 * Skins, which opens it on demand, then acts by clicking tabs, cells and buttons or by scripted
 * input. Results are read both from the widgets and from the player's record in DataManager, which
 * the panel changes when an item is put on. The record is often edited before the panel is used,
 * to set up what the player owns or has completed.
 */
#include "game/ui/panels/SkinPanel.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"
#include "game/play/StreetLayout.h"
#include "game/services/Ultils.h"
#include "game/ui/ItemUI.h"
#include "game/ui/PageSwiper.h"
#include "game/ui/SkinTabBtn.h"
#include "game/ui/SkinTabGroup.h"
#include "support/RecordEdit.h"

namespace {

/// The skin collection on the shipped catalogue (14 cat skins: three pages of six).
class SkinPanelTest : public testsupport::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        LoadLevel(1);
    }
    game::DataManager* Data() { return game::DataManager::Instance(); }
    // Shows the collection if it is closed, and so do Pages and OpenTab, which go through here. A
    // test that needs the collection to stay closed must not call them after Hide.
    game::SkinPanel* Skins() {
        game::SkinPanel* panel = Ui()->skinPanel.Get();
        if (!panel->IsShowing()) panel->Show();
        return panel;
    }
    game::PageSwiper& Pages() { return *Skins()->pageItem; }
    // `at` throws for a type that has no tab, so a missing tab fails the test instead of being
    // added as an empty entry.
    void OpenTab(game::ItemType type) { Skins()->tabGroup->tabs.at(type)->OnPointerClick({}); }
    /// A press, the pages dragged by `scroll` of the bar, and the release.
    void Swipe(float scroll) {
        engine::Input& input = engine.input();
        input.Press(500, 500);
        // Press, drag and release get a frame each, so that code reading the input once per frame
        // meets them as three separate steps.
        Frames(1);
        // The drag is relative to where the bar stands now, so the result of a swipe depends on
        // those before it.
        Pages().scrollBar->SetValue(Pages().scrollBar->value() + scroll);
        Frames(1);
        input.Release();
        Frames(1);
    }
};

TEST_F(SkinPanelTest, TheCameraFramesTheWearerOfTheTabAndGoesBackWhenTheCollectionCloses) {
    game::GameplayController* run = game::GameplayController::Instance();
    auto cameraY = [] { return game::Ultils::MainCam()->transform()->position().y; };
    struct Case {
        game::ItemType tab;
        float below;  ///< the camera's height under its wearer's
    };
    // The cases alternate between the watcher and the cat, so none of them can pass on the camera
    // position left by the one before.
    const Case cases[] = {{game::ItemType::EnermySkin, 3},
                          {game::ItemType::Pet, 5},
                          {game::ItemType::EnermyAcc, 3},
                          {game::ItemType::PlayerSkin, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        OpenTab(c.tab);
        // The camera is given time to reach its new place before it is measured.
        Seconds(0.6);
        const bool cat = c.tab == game::ItemType::PlayerSkin || c.tab == game::ItemType::Pet;
        const float wearer = cat ? run->street.playerController->transform()->position().y
                                 : run->enermy->transform()->position().y;
        // With a wearer at height 2 and an offset of 3, the camera has to stand at -1.
        EXPECT_NEAR(cameraY(), wearer - c.below, 1e-3f);
    }
    Skins()->Hide();
    Seconds(1.1);
    // The check reads the camera directly and leaves Skins alone, since that would open the
    // collection again and move the camera away.
    EXPECT_NEAR(cameraY(), game::StreetLayout::CAMERA_Y, 1e-3f);
}

TEST_F(SkinPanelTest, TheReleaseOfATapOnACellIsNoSwipe) {
    game::PageSwiper& pages = Pages();
    // 14 skins at six to a page fill pages of 6, 6 and 2.
    ASSERT_EQ(pages.pos.size(), 3u);
    pages.canSwiper = false;  // as a tap on a cell leaves it
    // This release turns no page but uses up the block, setting canSwiper back to true.
    Swipe(0.2f);
    EXPECT_EQ(pages.possisi, 0);
    EXPECT_TRUE(pages.canSwiper) << "the next release swipes again";
    // The same drag of 0.2 that was ignored a moment ago now turns to the second page.
    Swipe(0.2f);
    EXPECT_EQ(pages.possisi, 1);
    Swipe(-0.1f);
    EXPECT_EQ(pages.possisi, 0);
    Seconds(1);
    EXPECT_NEAR(pages.scrollBar->value(), 0, 0.01f) << "eased back to the first page";
}

TEST_F(SkinPanelTest, ASinglePageStaysAtTheStartWhateverTheSwipe) {
    OpenTab(game::ItemType::EnermyAcc);
    game::PageSwiper& pages = Pages();
    // One page gives a single position, so there is no neighbour for a swipe to reach, however
    // long it is.
    ASSERT_EQ(pages.pos.size(), 1u);
    Swipe(0.5f);
    Seconds(1);
    EXPECT_EQ(pages.possisi, 0);
    EXPECT_NEAR(pages.scrollBar->value(), 0, 0.01f);
    EXPECT_FALSE(pages.nextBtn->gameObject()->activeSelf());
    EXPECT_FALSE(pages.prevBtn->gameObject()->activeSelf());
}

TEST_F(SkinPanelTest, ALevelItemShowsHowFarThePlayerIsTowardItUntilTheBackKeyClosesTheView) {
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.usaLevel = 4; });  // 3 USA levels completed
    OpenTab(game::ItemType::Pet);
    game::SkinPanel* panel = Skins();
    game::ItemUI* mouse = panel->itemsUI.at(501).Get();  // Nibbles the Mouse: 6 levels
    mouse->OnBtnItemClicked();
    EXPECT_TRUE(panel->infoItemPopup->activeSelf());
    EXPECT_FALSE(panel->mainPanel->activeSelf());
    // Level 4 is the next to play, so 3 levels are done, and 3 of the 6 needed fill half the bar.
    EXPECT_FLOAT_EQ(panel->processImg->fillAmount, 0.5f);
    EXPECT_EQ(panel->processTxt->text, "Level 6 clear");
    EXPECT_FALSE(panel->actionBtn->gameObject()->activeSelf());
    // The back key closes the info view; then the collection has no way out of its own.
    EXPECT_TRUE(panel->OnBack());
    EXPECT_FALSE(panel->infoItemPopup->activeSelf());
    EXPECT_TRUE(panel->mainPanel->activeSelf());
    EXPECT_FALSE(panel->OnBack());
}

TEST_F(SkinPanelTest, TheCatPreviewRestartsAParticleEffectAtEachOnFxButNotATrail) {
    // Stardust Shadow (106) sparkles, Lantern Glow (107) leaves a trail; the preview runs, and
    // its run fires "on_fx" as each stride begins.
    struct Case {
        std::int32_t id;
        bool restarted;
    };
    for (const Case& c : {Case{106, true}, Case{107, false}}) {
        SCOPED_TRACE(c.id);
        game::SkinPanel* panel = Skins();
        panel->itemsUI.at(c.id)->OnBtnItemClicked();
        ASSERT_TRUE(panel->vfx) << "the item's effect is under the preview";
        // Stopping the effect first makes later emission proof of a restart, since nothing else in
        // this test starts it again.
        panel->vfx->Stop();
        // A second of the preview's run leaves time for a stride to begin and fire its event.
        Seconds(1);
        EXPECT_EQ(panel->vfx->isEmitting(), c.restarted);
        // Leaves the info view, so that the next case starts from the list of cells.
        panel->OnBtnCloseClicked();
    }
}

TEST_F(SkinPanelTest, TheRandomButtonPutsOnOnlyOwnedItemsOfTheTab) {
    OpenTab(game::ItemType::Pet);
    Skins()->OnBtnRdClicked();
    EXPECT_EQ(Data()->Record().PET_SKIN, "") << "no pet owned: nothing changes";
    Data()->SaveNewSkin(game::MakeSaveDataItem(*Data()->FindItem(502), game::ItemStatus::HasUnlocked));
    Skins()->OnBtnRdClicked();
    EXPECT_EQ(Data()->Record().PET_SKIN, "") << "one waiting to be claimed is not worn yet";
    // The last entry in the collection is the pet saved above; only its status changes, from
    // unlocked to claimed.
    testsupport::EditRecord(
        *Data(), [&](game::PlayerData& r) { r.collections.back().status = game::ItemStatus::HasClaim; });
    Skins()->OnBtnRdClicked();
    // With a single claimed pet the random choice has one possible outcome, so the exact name can
    // be expected.
    EXPECT_EQ(Data()->Record().PET_SKIN, "pet_3");
    // Wearing an item is recorded by name in PET_SKIN and leaves the status of the owned entry as
    // it was.
    EXPECT_EQ(Data()->FindOwned(502)->status, game::ItemStatus::HasClaim) << "the statuses stay";
}

TEST_F(SkinPanelTest, TheTilesOfTheWornItemsAreMarkedInEveryTabAndTheMarkFollowsWhatIsPutOn) {
    // A second cat skin and a pet owned, the pet worn.
    Data()->SaveNewSkin(game::MakeSaveDataItem(*Data()->FindItem(102), game::ItemStatus::HasUsed));
    Data()->SaveNewSkin(game::MakeSaveDataItem(*Data()->FindItem(502), game::ItemStatus::HasUsed));
    // The pet is put on before the collection is first opened, so its mark has to come from the
    // record and not from a click.
    Data()->EquipSkin(game::ItemType::Pet, "pet_3");
    // The mark is a swap of the cell's background sprite, so the sprite's name tells whether the
    // item is shown as worn.
    auto tile = [&](int id) {
        return Skins()->itemsUI.at(id)->gameObject()->GetComponent<engine::Image>()->spriteName();
    };
    const std::string marked = "UI/Skin/cell_selected", plain = "UI/Skin/cell_base";
    Skins();
    ASSERT_EQ(Data()->Record().PLAYER_SKIN, "cat_1");
    EXPECT_EQ(tile(101), marked) << "the worn cat is marked as the collection opens";
    EXPECT_EQ(tile(102), plain);
    EXPECT_EQ(tile(502), marked) << "and the worn pet, in its own tab";

    Skins()->itemsUI.at(102)->OnBtnItemClicked();
    EXPECT_EQ(tile(102), marked);
    EXPECT_EQ(tile(101), plain) << "the mark moves with the skin put on";
    EXPECT_EQ(tile(502), marked) << "a cat skin leaves the pet's mark alone";

    OpenTab(game::ItemType::Pet);
    Skins()->OnBtnNoneClicked();
    EXPECT_EQ(tile(502), plain) << "no pet, no mark";
    // The pet taken off is still the only one owned, so the random button can pick no other.
    Skins()->OnBtnRdClicked();
    EXPECT_EQ(tile(502), marked) << "the random pick is marked too";
}

}  // namespace
