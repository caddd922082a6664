/*
 * Steers the running cat with simulated presses and checks its jumps, sitting, footsteps and
 * rocket rides, as well as the pet that copies it. The fixture hands each test a started run with
 * the cat already running; the test then presses, lets frames pass and reads the cat's counters,
 * animation and distance. Negative press positions are the left side, which sits, and positive
 * ones the right side, which jumps. Sixty frames make one second, so frame counts double as
 * durations.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "game/feedback/SoundController.h"
#include "game/play/PetController.h"
#include "support/RunFixture.h"

namespace {

using game::SoundController;

class PlayerControllerTest : public testsupport::RunFixture {
protected:
    /// A long empty street, the run started, the cat running.
    void SetUp() override {
        RunFixture::SetUp();
        LoadCustomLevel({}, 1000);
        StartRun();
        SitAndRunOn();
    }
    // One frame of sitting and one frame released bring the cat into its normal run before a test
    // gives its own input.
    void SitAndRunOn() {
        Press(-2);
        Frames(1);
        engine.input().Release();
        Frames(1);
    }
    float CatY() { return Cat()->transform()->localPosition().y; }
    std::string CatPlays() { return Playing(Cat()->anim.Get()); }
    /// A pet beside the cat, with a skeleton that has the cat's animations.
    game::PetController* AddPet() {
        engine::GameObject* object = engine::GameObject::Create("petController");
        object->transform()->SetPosition({-0.8f, 0, 0});
        auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonDataAsset = "Skeletons/cat";
        auto* pet = object->AddComponent<game::PetController>();
        Run()->street.petController = pet;
        return pet;
    }
};

TEST_F(PlayerControllerTest, TapsRightJumpUpToTheLimitAndTheSecondRisesFromWhereItWas) {
    ASSERT_EQ(Cat()->limitJumpCount, 2);
    Tap(2);
    EXPECT_EQ(Cat()->jumpCount, 1);
    EXPECT_EQ(CatPlays(), "jump");
    // Eight frames are about 0.13 s, so the second tap comes in mid-air; the height is read just
    // before it.
    Frames(8);
    float pressedAt = CatY();
    Tap(2);
    EXPECT_EQ(Cat()->jumpCount, 2);
    EXPECT_EQ(CatPlays(), "jump_super_R");
    Tap(2);
    EXPECT_EQ(Cat()->jumpCount, 2) << "a third jump in the air";
    float highest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, CatY());
            return Cat()->jumpCount == 0;
        },
        120));
    // The second jump adds its full force to the height at the tap: with a force of 2 and a tap at
    // 1.5, the peak would be 3.5.
    EXPECT_NEAR(highest, pressedAt + Cat()->forceJump, 0.05f);
    EXPECT_FLOAT_EQ(CatY(), Cat()->startPosY);
    EXPECT_EQ(CatPlays(), "run");
}

TEST_F(PlayerControllerTest, HoldingLeftSitsStillAndReleasingRunsOn) {
    Press(-1);
    Frames(30);
    EXPECT_TRUE(Cat()->isTouchSit);
    EXPECT_FALSE(Cat()->isMoving);
    EXPECT_EQ(CatPlays(), "stop");
    float sat = Run()->DistanceTraveled();
    Frames(30);
    EXPECT_FLOAT_EQ(Run()->DistanceTraveled(), sat);
    engine.input().Release();
    Frames(30);
    EXPECT_FALSE(Cat()->isTouchSit);
    EXPECT_EQ(CatPlays(), "run");
    EXPECT_GT(Run()->DistanceTraveled(), sat + 2);
}

TEST_F(PlayerControllerTest, APressLeftInTheAirDoesNotSit) {
    Tap(2);
    Frames(3);
    Press(-1);
    Frames(1);
    EXPECT_FALSE(Cat()->isTouchSit);
    engine.input().Release();
    ASSERT_TRUE(RunUntil([&] { return Cat()->jumpCount == 0; }, 60));
    Frames(1);
    EXPECT_TRUE(Cat()->isMoving);
    EXPECT_EQ(CatPlays(), "run");
}

TEST_F(PlayerControllerTest, ThePetTakesTheCatsAnimationsAndRepeatsItsJumpLater) {
    game::PetController* pet = AddPet();
    Frames(1);
    Press(-1);
    Frames(1);
    EXPECT_EQ(Playing(pet->anim.Get()), "stop");
    engine.input().Release();
    Frames(1);
    EXPECT_EQ(Playing(pet->anim.Get()), "run");
    float ground = pet->transform()->localPosition().y;
    Tap(2);
    Frames(6);  // 0.1 s: the pet has not left the ground yet
    EXPECT_FLOAT_EQ(pet->transform()->localPosition().y, ground);
    // Together with the 6 frames above this is about 0.3 s after the tap, when the delayed jump
    // must be well under way.
    Frames(12);
    EXPECT_GT(pet->transform()->localPosition().y, ground + 0.5f);
    EXPECT_TRUE(pet->isJumping);
}

TEST_F(PlayerControllerTest, FootstepsFollowTheSpeed) {
    struct Case {
        float bonus;
        // 1 when that footstep must be heard during the case, 0 when it must stay silent; the
        // fastest case expects neither.
        int slow, run;
    };
    for (Case c : {Case{-2, 1, 0}, Case{0, 0, 1}, Case{2, 0, 0}}) {
        int slowBefore = Heard(SoundController::SLOW), runBefore = Heard(SoundController::RUN);
        Cat()->OnEnterObjChangeSpeed(c.bonus);
        Frames(60);
        Cat()->OnExitObjChangeSpeed();
        EXPECT_EQ(Heard(SoundController::SLOW) > slowBefore, c.slow == 1) << c.bonus;
        EXPECT_EQ(Heard(SoundController::RUN) > runBefore, c.run == 1) << c.bonus;
    }
    EXPECT_FLOAT_EQ(Cat()->speedMove, Cat()->startSpeed);
}

TEST_F(PlayerControllerTest, ARideFreezesTheWorldWhileItBeginsAndAnyPressEndsIt) {
    float before = Run()->DistanceTraveled();
    Cat()->OnEnterVehicle(5);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(CatPlays(), "rocket_in");
    // The opening animation has to finish while the time scale is 0, so its progress cannot hang
    // on scaled time.
    ASSERT_TRUE(RunUntil([&] { return CatPlays() == "rocket_ride"; }, 120));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Cat()->speedMove, Cat()->startSpeed + 5);
    Frames(30);
    EXPECT_GT(Run()->DistanceTraveled(), before + 4);
    Tap(2);
    EXPECT_FALSE(Cat()->IsOnVehicle());
    EXPECT_FLOAT_EQ(Cat()->speedMove, Cat()->startSpeed);
    EXPECT_EQ(Cat()->enterSkatePos, 0);
}

TEST_F(PlayerControllerTest, ARideEndsByItselfAfterThirtyUnits) {
    // Running on first makes enterSkatePos greater than 0, which is the value it holds when no
    // ride is under way.
    Frames(20);
    Cat()->OnEnterVehicle(5);
    float start = Cat()->enterSkatePos;
    ASSERT_GT(start, 0);
    ASSERT_TRUE(RunUntil([&] { return !Cat()->IsOnVehicle(); }, 60 * 10));
    EXPECT_GT(Run()->DistanceTraveled() - start, 30);
    // Distance grows frame by frame, so the ride ends slightly past 30 units; the half unit leaves
    // room for that step.
    EXPECT_LT(Run()->DistanceTraveled() - start, 30.5f);
    EXPECT_EQ(CatPlays(), "rocket_out");
    ASSERT_TRUE(RunUntil([&] { return CatPlays() == "run"; }, 120));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
