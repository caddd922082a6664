/*
 * Runs the cat house panel of the real scene with a player record that each test fills as it
 * needs. Show turns the owned items of the record into cats placed in areas and decorations
 * switched on in the room. The tests then look at the placement, the scroll and zoom, the taps and
 * the gold they pay. What Show reads must be in the record beforehand, and checks on the view wait
 * some frames for its movement to end.
 */
#include "game/ui/panels/CatHousePanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "PanelFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/ui/cathouse/CatNpcController.h"
#include "game/ui/cathouse/MovingSpaceController.h"
#include "game/ui/panels/DecoCollectionPopup.h"

namespace {

using game::ItemStatus;
using game::ItemType;

/// The cat house of the shipped scene, with owned cats and decorations put in the record.
class CatHousePanelTest : public testsupport::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        LoadLevel(1);
    }
    game::DataManager* Data() { return game::DataManager::Instance(); }
    /// Owns every cat skin of the catalogue.
    void OwnEveryCat() {
        for (const game::ItemData& item : Data()->itemDatas) {
            // Cats already in the record are skipped, so that none is owned twice and the counts
            // of placed cats stay right.
            if (item.type == ItemType::PlayerSkin && !Data()->Owns(item.id))
                Data()->SaveNewSkin(game::MakeSaveDataItem(item, ItemStatus::HasUsed));
        }
    }
    game::CatHousePanel* House() { return Ui()->catHousePanel.Get(); }
    static float Height(const engine::GameObject& object) { return object.rectTransform()->anchoredPosition.y; }
};

TEST_F(CatHousePanelTest, AreasTakeCatsUpToTheirLimitThenTheRestCrowdIn) {
    OwnEveryCat();
    House()->Show();
    Frames(1);
    int limits = 0;
    size_t placed = 0;
    for (auto& area : House()->allSpaces) {
        ASSERT_GE(area->limitSlot, 0) << area->gameObject()->name << ": the shipped room's areas all have a limit";
        limits += area->limitSlot;
        placed += area->catsInSize.size();
        // Every area must reach its limit, and together they must hold all the cats. With limits
        // of 2 and 3 and seven cats, for instance, both areas are full and two cats stand beyond
        // the limits.
        EXPECT_GE(static_cast<int>(area->catsInSize.size()), area->limitSlot) << area->gameObject()->name;
    }
    const size_t cats = House()->curCatId.size();
    ASSERT_GT(static_cast<int>(cats), limits) << "the shipped cats outnumber the places";
    EXPECT_EQ(placed, cats);
    EXPECT_TRUE(House()->movingSpaceList.empty());
    ASSERT_TRUE(House()->catTarget);
    EXPECT_EQ(House()->catTarget->name, "cat_1");
}

TEST_F(CatHousePanelTest, TheRoomOpensWithTheTabbyMidScreenUnlessAnEdgeOfTheRoomStopsIt) {
    House()->Show();
    // The first Show is needed before this line, as it makes sure there is a target cat. The same
    // object is then moved about in each case.
    engine::GameObject* tabby = House()->catTarget.Get();
    auto* canvas = tabby->GetComponentInParent<engine::Canvas>();
    struct Case {
        float x;  ///< where the tabby stands, from the middle of the room
        const char* expected;
    };
    for (const Case& c : {Case{300, "mid-screen"}, Case{-1500, "left edge"}, Case{1500, "right edge"}}) {
        SCOPED_TRACE(c.expected);
        // The room is closed while the cat is moved, because it is the next Show that scrolls to
        // where the cat stands.
        House()->Hide();
        tabby->rectTransform()->anchoredPosition.x = c.x;
        House()->Show();
        Frames(40);  // the zoom and the scroll take half a second; the cats stand two seconds at least
        const engine::Rect view = canvas->ScreenRect(*House()->bgScrV);
        const engine::Rect room = canvas->ScreenRect(*House()->conten);
        const float x = canvas->ScreenRect(*tabby->rectTransform()).center().x;
        // One pixel of slack on either side absorbs rounding in the scroll and the zoom.
        const std::string at = x > view.center().x + 1   ? "right of the middle"
                               : x < view.center().x - 1 ? "left of the middle"
                                                         : "mid-screen";
        // An edge counts as reached when the room's side lies within a pixel of the view's side.
        // The scroll can go no further there, so the cat may end up off the middle.
        const std::string edge = std::abs(room.x - view.x) < 1             ? "left edge"
                                 : std::abs(room.max().x - view.max().x) < 1 ? "right edge"
                                                                             : at;
        // The first case judges the cat's own place, and the other two judge which side of the
        // room has met the view.
        EXPECT_EQ(std::string(c.expected) == "mid-screen" ? at : edge, c.expected);
    }
}

TEST_F(CatHousePanelTest, AnAreaDrawsItsHigherCatsFirst) {
    OwnEveryCat();
    House()->Show();
    for (auto& area : House()->allSpaces) {
        const auto& cats = area->catsInSize;
        for (size_t i = 1; i < cats.size(); ++i) {
            // Two orders must agree: the list runs from the highest cat to the lowest, and the
            // sibling index rises along it. Later siblings are drawn on top, which puts the lower
            // cat in front.
            EXPECT_GE(Height(*cats[i - 1]->gameObject()), Height(*cats[i]->gameObject()));
            EXPECT_LT(cats[i - 1]->gameObject()->GetSiblingIndex(), cats[i]->gameObject()->GetSiblingIndex())
                << area->gameObject()->name << ": a lower cat stands in front";
        }
    }
}

TEST_F(CatHousePanelTest, ShowingAgainAddsOnlyTheCatsWonSince) {
    House()->Show();
    const size_t before = House()->curCatId.size();
    House()->Hide();
    House()->Show();
    // The cats from the first Show stay in the list while the panel is hidden, so a second Show
    // must not add them again.
    EXPECT_EQ(House()->curCatId.size(), before);
    Data()->SaveNewSkin(game::MakeSaveDataItem(*Data()->FindItem(104), ItemStatus::HasClaim));
    House()->Hide();
    House()->Show();
    ASSERT_EQ(House()->curCatId.size(), before + 1);
    // The new cat goes to the end of the list, behind those already there.
    EXPECT_EQ(House()->curCatId.back(), 104);
}

TEST_F(CatHousePanelTest, EveryTapMakesTheCatCryAndOnlyTheFirstWithinFourHoursPays) {
    House()->Show();
    game::CatNpcController* tabby = House()->catTarget->GetComponent<game::CatNpcController>();
    const std::int32_t gold = Data()->Gold();
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        Frames(1);
        tabby->OnPointerClick({});
        Frames(1);
        EXPECT_EQ(Playing(tabby->anim.Get()), "cry");
        // The cry loops on the cat's own source: a second tap finds it still crying.
        EXPECT_EQ(Heard(game::SoundController::BOSS_LOSE), 1);
        ASSERT_TRUE(tabby->audioSource->isPlaying()) << "it cries until its next walk";
    }
    // Taken over both taps, so the one drop of 1 to 5 gold has to account for all of it.
    const std::int32_t dropped = Data()->Gold() - gold;
    EXPECT_GE(dropped, 1);
    EXPECT_LE(dropped, 5);
    // The next walk, two to five seconds on, ends the crying.
    ASSERT_TRUE(RunUntil([&] { return Playing(tabby->anim.Get()) == "run"; }, 60 * 6));
    EXPECT_FALSE(tabby->audioSource->isPlaying());
}

TEST_F(CatHousePanelTest, AFingerOnACatTapsIt) {
    House()->Show();
    Frames(30);  // the room settles at its zoom
    engine::GameObject* tabby = House()->catTarget.Get();
    auto* canvas = tabby->GetComponentInParent<engine::Canvas>();
    // Measured only after the zoom has settled, otherwise the press could land where the cat no
    // longer is.
    const engine::Rect onScreen = canvas->ScreenRect(*tabby->rectTransform());
    const std::int32_t gold = Data()->Gold();
    engine.input().Press(onScreen.center().x, onScreen.center().y);
    // Press and release fall in different frames, so that the input is seen going down and then
    // up, as with a real finger.
    Frames(1);
    engine.input().Release();
    Frames(1);
    EXPECT_EQ(Playing(tabby->GetComponent<game::CatNpcController>()->anim.Get()), "cry");
    EXPECT_GT(Data()->Gold(), gold);
}

TEST_F(CatHousePanelTest, TheWheelOverTheRoomZoomsInAndOutButNotBehindTheCatalogue) {
    House()->Show();
    Frames(40);
    // The scale the room settles at on opening is the lower end of the zoom, and the other
    // expectations are multiples of it.
    const float fit = House()->conten->localScale().x;
    auto turn = [&](float notches) {
        // The pointer has to be over the room before the wheel turns.
        engine.input().Move(270, 400);
        engine.input().Scroll(notches);
        Frames(40);  // the zoom takes half a second
        return House()->conten->localScale().x;
    };
    EXPECT_FLOAT_EQ(turn(1), fit * game::CatHousePanel::CLOSE_UP);
    EXPECT_FLOAT_EQ(turn(2), fit * game::CatHousePanel::CLOSE_UP) << "closer still is as close as it gets";
    EXPECT_FLOAT_EQ(turn(-1), fit);
    Ui()->decoCollectionPopup->Show();
    Frames(40);
    const float aboveCatalogue = House()->conten->localScale().x;
    // Opening the catalogue shrinks the room below its usual scale. The wheel must then leave that
    // scale alone, though the pointer is still at the same spot.
    EXPECT_LT(aboveCatalogue, fit);
    EXPECT_FLOAT_EQ(turn(1), aboveCatalogue);
}

TEST_F(CatHousePanelTest, OwnedDecorationsStandInTheRoomAndAreNewNoMore) {
    auto owned = game::MakeSaveDataItem(*Data()->FindItem(401), ItemStatus::HasClaim);
    Data()->SaveNewSkin(owned);
    // A copy of a valid decoration in which only the id and the name differ, so any difference in
    // the outcome comes from those.
    auto stray = owned;
    stray.id = 499;
    stray.name = "deco_nowhere";  // no room object of that name: nothing shows, nothing fails
    Data()->SaveNewSkin(stray);
    House()->Show();
    std::set<std::string> shown;
    for (auto& deco : House()->decos) {
        // Goes through all decorations of the room, so one that is switched on without being owned
        // would fail the test too.
        if (deco->activeSelf()) shown.insert(deco->name);
    }
    EXPECT_EQ(shown, std::set<std::string>{"deco_1"});
    // Showing the room also writes to the record: the claimed item is now marked as used.
    EXPECT_EQ(Data()->FindOwned(401)->status, ItemStatus::HasUsed);
}

}  // namespace
