/*
 * Checks the pet that runs along with the cat: which skeleton it wears, whether it and its shadow
 * are shown, what reaches the saved record, and how its delayed jump rises, is replaced and lands.
 * Start stores the chosen pet, loads an empty street and begins the run; the tests then call the
 * pet directly and read its height, animation and skeleton through small helpers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "game/data/Catalogue.h"
#include "game/play/PetController.h"
#include "support/RunFixture.h"
#include "support/RecordEdit.h"

namespace {

using game::DataManager;
using game::PetController;

class PetControllerTest : public testsupport::RunFixture {
protected:
    /// A long empty street with `chosen` as the record's pet, the run started.
    void Start(const std::string& chosen) {
        // The record is written before the level is loaded, because the pet is dressed from it
        // when the street is set up.
        testsupport::EditRecord(*DataManager::Instance(), [&](game::PlayerData& r) { r.PET_SKIN = chosen; });
        LoadCustomLevel({}, 1000);
        StartRun();
    }
    // Fetched from the street on each call, so no pointer is kept when a test calls Start again
    // and loads a new level.
    PetController* Pet() { return Run()->street.petController.Get(); }
    std::string PetPlays() { return Playing(Pet()->anim.Get()); }
    std::string PetSkeleton() { return Pet()->GetCurSkin() ? Pet()->GetCurSkin()->name : ""; }
    float PetY() { return Pet()->transform()->localPosition().y; }
    // A pet without a shadow object counts as one whose shadow is hidden.
    bool ShadowShown() { return Pet()->shadow.Get() && Pet()->shadow->activeSelf(); }
};

// The press, release and tap make the cat act, which must not bring out a pet that was never
// chosen. That the cat is moving shows that the run was really under way.
TEST_F(PetControllerTest, WithNoPetChosenThePetAndItsShadowStayHiddenWhileTheCatRuns) {
    Start("");
    ASSERT_NE(Pet(), nullptr);
    EXPECT_FALSE(Pet()->IsShown());
    EXPECT_FALSE(ShadowShown());
    Press(-2);
    Frames(2);
    engine.input().Release();
    Tap(2);
    Frames(60);
    EXPECT_FALSE(Pet()->IsShown());
    EXPECT_TRUE(Cat()->isMoving);
    EXPECT_EQ(DataManager::Instance()->Record().PET_SKIN, "");
}

TEST_F(PetControllerTest, EveryPetItemWearsItsOwnSkeletonFoundByItsNameWithOrWithoutIcon) {
    Start("pet_6");
    EXPECT_TRUE(Pet()->IsShown());
    EXPECT_TRUE(ShadowShown());
    EXPECT_EQ(PetSkeleton(), "Skeletons/Pets/pet_6_SkeletonData");
    int pets = 0;
    for (const game::ItemData& item : DataManager::Instance()->itemDatas) {
        if (item.type != game::ItemType::Pet) continue;
        ++pets;
        // The "icon_" name first, while another pet is worn, so a miss cannot pass for a find.
        for (const std::string& name : {"icon_" + item.name, item.name}) {
            Pet()->SetSkin(name, true);
            EXPECT_EQ(PetSkeleton(), "Skeletons/Pets/" + item.name + "_SkeletonData") << name;
            EXPECT_EQ(Pet()->anim->skeletonData(), Pet()->GetCurSkin()) << name;
            EXPECT_EQ(PetPlays(), "main") << name;
            // The name is stored just as it was given, with the "icon_" prefix if it had one.
            EXPECT_EQ(DataManager::Instance()->Record().PET_SKIN, name);
        }
    }
    // Keeps the test from passing on a catalogue without pets, where the loop would check nothing.
    EXPECT_GE(pets, 6);
}

TEST_F(PetControllerTest, AnUnknownPetIsLoggedAndTheOldSkeletonShownAgain) {
    Start("pet_3");
    Pet()->HidePet();
    EXPECT_FALSE(Pet()->IsShown());
    EXPECT_EQ(DataManager::Instance()->Record().PET_SKIN, "");
    engine::LogCapture log;
    // An unknown name leaves the old skeleton in place but still ends the hiding. With false as
    // the second argument the record stays empty, as HidePet left it.
    Pet()->SetSkin("pet_99", false);
    EXPECT_TRUE(log.Contains("Dont exist skin pet pet_99"));
    EXPECT_TRUE(log.Contains("Skin pet_99 do not exist vfx"));
    EXPECT_EQ(PetSkeleton(), "Skeletons/Pets/pet_3_SkeletonData");
    EXPECT_TRUE(Pet()->IsShown());
    EXPECT_TRUE(ShadowShown());
    EXPECT_EQ(DataManager::Instance()->Record().PET_SKIN, "") << "a try-on is not kept";
}

TEST_F(PetControllerTest, AnAnimationThePetLacksFallsBackToMain) {
    Start("pet_2");
    Pet()->SetAnimation("stop", true, true, true);
    EXPECT_EQ(PetPlays(), "stop");
    Pet()->SetAnimation("rocket_ride", true, true, true);
    EXPECT_EQ(PetPlays(), "main");
}

// At 60 frames a second the second jump comes 0.1 s after the first. 8 frames later the pet is
// still down, and after 6 more, 0.23 s from the second call, it is up: the delay counts anew from
// the latest jump.
TEST_F(PetControllerTest, AJumpWithinTheDelayReplacesThePendingOne) {
    Start("pet_4");
    float ground = PetY();
    Pet()->Jump(2, 0.3f, 0.3f);
    Frames(6);
    Pet()->Jump(2, 0.3f, 0.3f);
    Frames(8);  // 0.23 s after the first: it would have risen by now
    EXPECT_FLOAT_EQ(PetY(), ground);
    EXPECT_FALSE(Pet()->isJumping);
    Frames(6);
    EXPECT_GT(PetY(), ground);
    EXPECT_TRUE(Pet()->isJumping);
    EXPECT_EQ(PetPlays(), "jump");
    ASSERT_TRUE(RunUntil([&] { return !Pet()->isJumping; }, 60));
    EXPECT_FLOAT_EQ(PetY(), ground);
    EXPECT_EQ(PetPlays(), "run");
}

// A normal landing switches to "run", as the test above shows. If one of these three animations
// was set in the air, the landing must leave it alone, or the pet would run on beside a caught
// cat.
TEST_F(PetControllerTest, LandingWhileTheCatIsCaughtLeavesThePetsAnimation) {
    for (const char* caught : {"cry", "hit", "hit_cry"}) {
        Start("pet_5");
        Pet()->Jump(2, 0.3f, 0.3f);
        ASSERT_TRUE(RunUntil([&] { return Pet()->isJumping; }, 30));
        Pet()->SetAnimation(caught, true, false, false);
        ASSERT_TRUE(RunUntil([&] { return !Pet()->isJumping; }, 60)) << caught;
        EXPECT_EQ(PetPlays(), caught);
    }
}

TEST_F(PetControllerTest, ARideStartPutsThePetOnTheGroundAtOnce) {
    Start("pet_6");
    float ground = PetY();
    Pet()->Jump(2, 0.3f, 0.3f);
    // Waits until the pet is well off the ground, so that the drop is a real one. The height is
    // then checked with no frame in between, and again 30 frames later.
    ASSERT_TRUE(RunUntil([&] { return PetY() > ground + 0.5f; }, 40));
    Pet()->OnEnterVehicle();
    EXPECT_FLOAT_EQ(PetY(), ground);
    Frames(30);
    EXPECT_FLOAT_EQ(PetY(), ground) << "the rise was stopped, not left to run on";
}

}  // namespace
