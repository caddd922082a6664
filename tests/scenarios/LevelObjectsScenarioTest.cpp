/*
 * Puts single level objects on a short street and plays the cat into them inside the test process,
 * stepping 60 frames for each second of play. A placement such as "9_1" puts the object with id 1
 * at distance 9. Tests start a street with Play, move it on with RunTo, RunUntil or Frames, and
 * then compare distance, time scale, animations and sound counts. The level run, the record and
 * the pointer are shared state, so a test that loops over cases starts a new street for each one
 * and lets go of a held press before the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/feedback/SoundController.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/PetController.h"
#include "game/play/objects/ActivationObject.h"
#include "game/play/objects/PortalObject.h"
#include "game/play/objects/RealBirdObject.h"
#include "support/RecordEdit.h"
#include "support/RunFixture.h"

namespace {

using game::SoundController;

/// Who tries a gift on: the other two hold still while it does.
enum class Wearer { Cat, Pet, Watcher };

/// Level objects met on a street built from the shipped content, played through the
/// pointer as a player would: the cat runs 5 units a second, a press left of it sits,
/// elsewhere jumps.
class LevelObjectsScenarioTest : public testsupport::RunFixture {
protected:
    game::DataManager* Data() { return game::DataManager::Instance(); }
    game::Enermy* Watcher() { return Run()->enermy.Get(); }
    // The pet and the watcher here belong to the level run. The bonus run behind a portal has a
    // cat and a pet of its own, reached through GameplayTravelController.
    game::PetController* Pet() { return Run()->street.petController.Get(); }
    /// The animation speed of `who`: 0 while a gift box freezes it.
    float AnimationSpeed(Wearer who) {
        // The last branch takes whatever is neither cat nor pet, so a new Wearer value needs a
        // branch of its own or it reads the watcher's speed.
        engine::SkeletonAnimation* skeleton = who == Wearer::Cat   ? Cat()->anim.Get()
                                              : who == Wearer::Pet ? Pet()->anim.Get()
                                                                   : Watcher()->anim.Get();
        return skeleton->state().timeScale;
    }
    /// Owns every gift-box item but `id`, so that a gift box holds that one.
    void OwnEveryGiftBut(std::int32_t id) {
        // This only adds to the collections. A caller that wants another gift afterwards must
        // first put the old collections back, or the item it asks for may already be owned.
        for (const game::ItemData& item : Data()->itemDatas) {
            if (item.unlocktype != game::ItemUnlockType::GiftBox || item.id == id) continue;
            game::SaveDataItem owned;
            owned.id = item.id;
            testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.collections.push_back(owned); });
        }
    }
    /// How far the street moves in `frames` frames.
    float Advance(int frames) {
        // The result is signed: it is negative when the street moves back, which the puddle test
        // relies on.
        float from = Run()->DistanceTraveled();
        Frames(frames);
        return Run()->DistanceTraveled() - from;
    }
    /// Frames until `done` holds (at most `maxFrames`); -1 when it never did.
    int FramesUntil(const std::function<bool()>& done, int maxFrames) {
        // The condition is tested before each frame, so 0 means that it held already. With
        // maxFrames 3 it is tested after 0, 1 and 2 frames here, and after the third by the return
        // below.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return i;
            Frames(1);
        }
        return done() ? maxFrames : -1;
    }
};

/// The street holds still while the cat, its pet or the watcher tries the gift on: 1 s of
/// real time, or 2 s for the watcher's outfits, which it changes behind its back.
TEST_F(LevelObjectsScenarioTest, AGiftBoxStopsTheRunWhileTheGiftIsTriedOnThenTheCatRunsOn) {
    // Both numbers count frames from the moment the run stops: pauseFrames is the length of the
    // whole pause, and changeFrame is when the new look appears, 0 meaning as soon as the box
    // opens.
    struct Case {
        std::int32_t item;
        Wearer wearer;
        int pauseFrames, changeFrame;
    };
    // Kept from before the first case, because every case fills the collections with nearly all
    // the gifts.
    const std::vector<game::SaveDataItem> owned = Data()->Record().collections;
    for (Case c : {Case{105, Wearer::Cat, 60, 0}, Case{204, Wearer::Watcher, 120, 60},
                   Case{304, Wearer::Watcher, 120, 60}, Case{502, Wearer::Pet, 60, 0}}) {
        SCOPED_TRACE(c.item);
        // Without this reset the second case would find 204 already owned, since the first case
        // owns every gift but 105.
        testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.collections = owned; });
        OwnEveryGiftBut(c.item);
        // A copy taken after the edits, so that the checks at the end of the case show only what
        // trying the gift on did to the record.
        const game::PlayerData record = Data()->Record();
        Play({"9_1"});
        const auto watcherSkin = Watcher()->anim->skeleton().skin();
        // Counts are taken before the box is reached and compared by difference, so sounds from
        // earlier cases cannot upset the checks.
        const int claims = Heard(SoundController::CLAIM_CASE), changes = Heard(SoundController::CHANGE_SKIN);
        // At 5 units a second the box at 9 is reached after about 1.8 s, well within the 3 s
        // allowed.
        ASSERT_TRUE(RunUntil([&] { return !Run()->isPlaying(); }, 60 * 3));
        const float pausedAt = Run()->DistanceTraveled();
        EXPECT_EQ(Heard(SoundController::CLAIM_CASE), claims + 1);
        EXPECT_EQ(Run()->HaveGiftItem().id, c.item);
        // Two separate clocks are checked: the engine's time scale is 0 for the whole world, while
        // each skeleton has its own speed, which stays 1 for the wearer alone.
        EXPECT_EQ(engine::Time::timeScale(), 0);
        for (Wearer who : {Wearer::Cat, Wearer::Pet, Wearer::Watcher})
            EXPECT_EQ(AnimationSpeed(who), who == c.wearer ? 1 : 0) << static_cast<int>(who);
        // The cat and the pet have changed by the time the run stops; the watcher's change is
        // still to come, so its count must not have moved yet.
        EXPECT_EQ(Heard(SoundController::CHANGE_SKIN), changes + (c.changeFrame == 0 ? 1 : 0));
        if (c.wearer == Wearer::Watcher) {
            EXPECT_EQ(Playing(Watcher()->anim.Get()), "start_3");
        }

        // One frame past the change: 61 frames for the watcher, 1 for the cat and the pet.
        Frames(c.changeFrame + 1);
        EXPECT_EQ(Heard(SoundController::CHANGE_SKIN), changes + 1);
        const game::ItemData& gift = Run()->HaveGiftItem();
        // Each wearer shows the gift differently: the cat takes a skin with the item's name, the
        // pet takes a skeleton whose data name contains it, and for the watcher it is enough that
        // the skin is no longer the one it started with.
        switch (c.wearer) {
            case Wearer::Cat:
                EXPECT_EQ(Cat()->anim->skeleton().skin()->name(), gift.name);
                break;
            case Wearer::Pet:
                EXPECT_NE(Pet()->anim->skeletonData()->name.find(gift.name), std::string::npos);
                EXPECT_TRUE(Pet()->IsShown());
                break;
            case Wearer::Watcher:
                EXPECT_NE(Watcher()->anim->skeleton().skin(), watcherSkin);
                break;
        }
        EXPECT_FALSE(Run()->isPlaying());
        EXPECT_FLOAT_EQ(Run()->DistanceTraveled(), pausedAt);

        const int rest = FramesUntil([&] { return Run()->isPlaying(); }, 60 * 3);
        // The frames already spent count as well. For the watcher 61 have passed, so about 59 more
        // make up the 120; for the cat 1 and about 59 make 60.
        EXPECT_NEAR(c.changeFrame + 1 + rest, c.pauseFrames, 2);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        for (Wearer who : {Wearer::Cat, Wearer::Pet, Wearer::Watcher})
            EXPECT_EQ(AnimationSpeed(who), 1) << static_cast<int>(who);
        if (c.wearer == Wearer::Watcher) {
            EXPECT_EQ(Playing(Watcher()->anim.Get()), "hide");
        }
        // 30 frames are half a second, so 2.5 units at the cat's normal speed; the margin of 0.2
        // is a little over two frames of running.
        EXPECT_NEAR(Advance(30), 0.5f * Cat()->startSpeed, 0.2f);
        EXPECT_EQ(Data()->Record().PLAYER_SKIN, record.PLAYER_SKIN) << "tried on, not kept";
        EXPECT_EQ(Data()->Record().ENERMY_ACC, record.ENERMY_ACC);
        EXPECT_EQ(Data()->Record().ENERMY_HEAD, record.ENERMY_HEAD);
        EXPECT_EQ(Data()->Record().PET_SKIN, record.PET_SKIN);
    }
}

// The ride goes through three stages: the cat climbs on while the street stands still, rides 5
// units a second faster, and climbs off at the tap, with its speed restored at once and the run
// animation following later.
TEST_F(LevelObjectsScenarioTest, ARocketRideFromThePickupEndsAtTheNextTap) {
    Play({"9_20"});
    ASSERT_TRUE(RunUntil([&] { return Cat()->IsOnVehicle(); }, 60 * 3));
    const float boarded = Run()->DistanceTraveled();
    EXPECT_EQ(Heard(SoundController::POWER_UP_ROCKET), 1);
    EXPECT_FLOAT_EQ(Cat()->speedMove, Cat()->startSpeed + 5);
    EXPECT_NEAR(Advance(10), 0, 1e-4) << "the world stands still while the cat climbs on";
    ASSERT_TRUE(RunUntil([&] { return Playing(Cat()->anim.Get()) == "rocket_ride"; }, 60 * 2));
    // The ride goes at 5 + 5 = 10 units a second, so half a second covers 5 units.
    EXPECT_NEAR(Advance(30), 0.5f * (Cat()->startSpeed + 5), 0.3f);

    Tap(3);
    EXPECT_FALSE(Cat()->IsOnVehicle());
    // Only about 5 units have been ridden by now, so the 30-unit limit cannot be what ended the
    // ride.
    EXPECT_LT(Run()->DistanceTraveled() - boarded, 30);
    EXPECT_EQ(Heard(SoundController::ROCKET_EXIT), 1);
    EXPECT_FLOAT_EQ(Cat()->speedMove, Cat()->startSpeed);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "only the ride limit freezes the world on the way off";
    ASSERT_TRUE(RunUntil([&] { return Playing(Cat()->anim.Get()) == "run"; }, 60 * 2));
    EXPECT_NEAR(Advance(30), 0.5f * Cat()->startSpeed, 0.2f);
}

TEST_F(LevelObjectsScenarioTest, ARocketRideFromThePickupEndsByItselfAfterThirtyUnits) {
    Play({"9_20"});
    ASSERT_TRUE(RunUntil([&] { return Cat()->IsOnVehicle(); }, 60 * 3));
    // The ride's length is measured from the position the cat stored on boarding, not from the
    // distance read by the test.
    const float boarded = Cat()->enterSkatePos;
    ASSERT_TRUE(RunUntil([&] { return !Cat()->IsOnVehicle(); }, 60 * 6));
    EXPECT_GT(Run()->DistanceTraveled() - boarded, 30);
    // The limit is noticed on a frame, not at an exact distance. At 10 units a second a frame
    // covers about 0.17 units, so 0.5 leaves room for three frames.
    EXPECT_LT(Run()->DistanceTraveled() - boarded, 30.5f);
    EXPECT_EQ(Heard(SoundController::ROCKET_EXIT), 1);
    EXPECT_EQ(Playing(Cat()->anim.Get()), "rocket_out");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_NEAR(Advance(10), 0, 1e-4) << "the world stands still while the cat climbs off";
    // Frames go on being stepped while the time scale is 0, so the climb off can finish and set
    // the time going again.
    ASSERT_TRUE(RunUntil([&] { return Playing(Cat()->anim.Get()) == "run"; }, 60 * 2));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Cat()->speedMove, Cat()->startSpeed);
    EXPECT_NEAR(Advance(30), 0.5f * Cat()->startSpeed, 0.2f);
}

/// The watcher wakes at 7 and looks down on the cat's column from 2 s later for 3 s;
/// a cat seated at 8 sits in the open, one seated at 10 sits on the switch.
TEST_F(LevelObjectsScenarioTest, ASwitchPressedByTheSeatedCatDropsCoverThatHidesItFromTheScan) {
    // The seat decides the outcome: pressed tells whether sitting there sets off the switch, and
    // therefore whether the cat ends up hidden.
    struct Case {
        float sitAt;
        bool pressed;
    };
    for (Case c : {Case{8, false}, Case{10, true}}) {
        SCOPED_TRACE(c.sitAt);
        // The watcher wakes at 7. The cat reaches 8 some 0.2 s later and 10 after 0.6 s, so in
        // both cases it is seated before the look begins at 2 s.
        Play({"10_320"}, 1000, {{7, 3, 3}});
        RunTo(c.sitAt);
        // The pointer stays down until Release below, which keeps the cat seated through the whole
        // scan.
        Press(-1);
        auto* button = First<game::ActivationObject>();
        ASSERT_NE(button, nullptr);
        // The collider doubles as the sign of the press. When the cat sits short of the switch,
        // all ten frames pass with it still off and RunUntil gives false.
        EXPECT_EQ(RunUntil([&] { return button->col->enabled(); }, 10), c.pressed);
        if (c.pressed) {
            EXPECT_EQ(Playing(button->anim.Get()), "fall");
            EXPECT_EQ(Heard(SoundController::CLICK_OBJECT_BTN), 1);
            EXPECT_EQ(Heard(SoundController::DROP_BIN), 0);
            // 0.2 s is 12 frames; the thirteenth makes sure that the landing has been handled.
            Frames(13);
            EXPECT_EQ(Heard(SoundController::DROP_BIN), 1) << "the cover lands 0.2 s after the press";
        }
        // A scan ends in one of two ways, a lost run or the watcher giving up, and waiting for
        // either keeps a wrong outcome from looking like a timeout. The 7 s cover the 2 s of
        // waking and the 3 s of looking.
        ASSERT_TRUE(RunUntil([&] { return Run()->hasLose() || Playing(Watcher()->anim.Get()) == "not_found"; },
                             60 * 7));
        EXPECT_EQ(Run()->hasLose(), !c.pressed);
        engine.input().Release();
    }
    // This carries on with the street of the last case, so the case in which the cat stays hidden
    // has to come last.
    RunTo(14);
    EXPECT_TRUE(Run()->isPlaying()) << "the hidden cat gets up and runs on";
}

TEST_F(LevelObjectsScenarioTest, ABirdOnABoxLooksLikeCoverButFliesOffUnderTheConeAndTheCatIsSeen) {
    struct Case {
        std::string placement;
        bool seen;
    };
    // The bird's case must stay last, because the checks after the loop look at the bird of the
    // street played last.
    for (const Case& c : {Case{"10_200", false}, Case{"10_340", true}}) {
        SCOPED_TRACE(c.placement);
        Play({c.placement}, 1000, {{7, 3, 3}});
        RunTo(10);
        Press(-1);
        // A street without a bird gives null here, and its case skips these two checks. With the
        // bird, the collider is still on at this point, so it passes for cover until the scan.
        if (auto* bird = First<game::RealBirdObject>()) {
            EXPECT_EQ(Playing(bird->anim.Get()), "idle_metalbox");
            EXPECT_TRUE(bird->col->enabled());
        }
        ASSERT_TRUE(RunUntil([&] { return Run()->hasLose() || Playing(Watcher()->anim.Get()) == "not_found"; },
                             60 * 7));
        EXPECT_EQ(Run()->hasLose(), c.seen);
        EXPECT_EQ(Run()->loseByEnemy(), c.seen);
        engine.input().Release();
    }
    auto* bird = First<game::RealBirdObject>();
    ASSERT_NE(bird, nullptr);
    EXPECT_FALSE(bird->col->enabled()) << "rays pass where it sat";
    EXPECT_EQ(Playing(bird->anim.Get()), "take");
    EXPECT_EQ(Heard(SoundController::BIRD_FLY_AWAY), 1);
    ASSERT_TRUE(RunUntil([&] { return !bird->gameObject()->activeSelf(); }, 60 * 3))
        << "gone when it has flown";
}

// The same puddle is met twice, first running and then seated, and crossed once more at the end to
// show that nothing of the slide remains.
TEST_F(LevelObjectsScenarioTest, ACatRunsOverAPuddleAtFullSpeedButSittingOnItSlidesBackOffItsEdge) {
    Play({"9_300"});
    RunTo(8.5f);
    const int slips = Heard(SoundController::SLICE_SFX);
    EXPECT_TRUE(Cat()->isSlice);
    // 12 frames are 0.2 s, so 1 unit at the normal speed, which takes the cat from 8.5 to about
    // 9.5.
    EXPECT_NEAR(Advance(12), 0.2f * Cat()->startSpeed, 0.05f) << "a running cat is not pushed";
    EXPECT_GT(Heard(SoundController::SLICE_SFX), slips) << "its footsteps slip";

    Press(-1);
    // The starting point is read only once the cat has stopped, or the last of its run would count
    // against the slide.
    ASSERT_TRUE(RunUntil([&] { return !Cat()->isMoving; }, 5));
    const float sat = Run()->DistanceTraveled();
    EXPECT_NEAR(Advance(30), -0.5f * 2, 0.1f) << "seated, it slides back at the puddle's 2 units a second";
    ASSERT_TRUE(RunUntil([&] { return !Cat()->isSlice; }, 60 * 3)) << "until it is off the puddle";
    // The half second measured above already took it about 1 unit back, so it must have gone on
    // sliding after that.
    EXPECT_LT(Run()->DistanceTraveled(), sat - 1);
    EXPECT_NEAR(Advance(30), 0, 0.05f) << "off the puddle it stays put";
    engine.input().Release();
    RunTo(12);
    EXPECT_FALSE(Cat()->isSlice);
}

// Covers the entry only: the cat and the pet vanish first, the screen darkens for a second, and
// only then does the bonus run take over from the level run, which keeps its state and its
// distance.
TEST_F(LevelObjectsScenarioTest,
       AnEntryPortalTakesTheCatAndItsPetOffTheStreetAndHandsOverWhenTheScreenIsDark) {
    // The pet has to be in the record before Play, so that it is worn when the street starts.
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.PET_SKIN = "pet_1"; });
    Play({"10_3", "30_4"});
    auto* travel = game::GameplayTravelController::Instance();
    ASSERT_TRUE(RunUntil([&] { return !Cat()->gameObject()->activeSelf(); }, 60 * 3));
    const float enteredAt = Run()->DistanceTraveled();
    EXPECT_FALSE(Pet()->gameObject()->activeSelf()) << "a worn pet goes with the cat";
    EXPECT_FALSE(travel->isInPortal());

    EXPECT_NEAR(FramesUntil([&] { return travel->isInPortal(); }, 60 * 2), 60, 2) << "after 1 s of fading out";
    EXPECT_TRUE(travel->gameObject()->activeSelf());
    EXPECT_FALSE(travel->isPlaying()) << "the bonus run waits for the cat to come out and a tap";
    EXPECT_FALSE(Run()->gameObject()->activeSelf());
    EXPECT_TRUE(Run()->isPlaying()) << "the level run keeps its state while it is away";
    // The level run remembers where the exit portal, placed as "30_4", stands, and that is where
    // the cat will come back.
    EXPECT_FLOAT_EQ(Run()->exitPointPortal, 30);
    Frames(60);
    EXPECT_FLOAT_EQ(Run()->DistanceTraveled(), enteredAt);
    EXPECT_EQ(Heard(SoundController::ENTER_PORTAL), 1);
}

TEST_F(LevelObjectsScenarioTest, ABonusRunBringsTheCatBackAtTheExitWithOnlyWhatLiesFromThereOn) {
    testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.PET_SKIN = "pet_2"; });
    // The watcher would wake at 18, between the entry and the exit: a scan the cat never meets.
    Play({"10_3", "14_11", "22_12", "30_4", "36_11"}, 1000, {{18, 3, 3}});
    auto* travel = game::GameplayTravelController::Instance();
    travel->nextBonusLevel = 1;
    // About 2 s to reach the entry at 10 and 1 s of fading, within the 5 s allowed.
    ASSERT_TRUE(RunUntil([&] { return travel->isInPortal(); }, 60 * 5));
    EXPECT_FLOAT_EQ(travel->DistanceTraveled(), 0) << "every bonus street is run from its start";
    EXPECT_EQ(travel->street.petController->anim->skeletonData(), Pet()->GetCurSkin())
        << "the bonus run's pet is the level's";
    EXPECT_EQ(travel->street.playerController->GetCurSkin(), Cat()->GetCurSkin());
    Tap(2);
    Frames(5);
    EXPECT_FALSE(travel->isPlaying()) << "a tap while the cat comes out of the portal starts nothing";
    ASSERT_TRUE(RunUntil([&] { return !travel->isInPortal(); }, 90));
    EXPECT_NEAR(travel->street.playerController->transform()->position().x, 0, 0.01f)
        << "the cat is in its column";
    EXPECT_NEAR(travel->street.petController->transform()->position().x, Pet()->transform()->position().x,
                0.01f)
        << "the pet came out with the cat and keeps its place beside it";
    Tap(2);
    Frames(3);
    ASSERT_TRUE(travel->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return travel->hasFinish(); }, 60 * 40));
    EXPECT_NEAR(travel->DistanceTraveled(), travel->curLevelData.totalDistance, 0.2f);
    std::vector<game::PortalObject*> portals;
    travel->street.obTrf->gameObject()->GetComponentsInChildren(portals, false);
    ASSERT_EQ(portals.size(), 1u) << "the one the cat came out of is long behind";
    EXPECT_EQ(portals[0]->id, 4) << "the exit is the entry's id + 1";
    EXPECT_FLOAT_EQ(portals[0]->distance, travel->curLevelData.totalDistance);
    EXPECT_EQ(Playing(portals[0]->anim.Get()), "smoke");
    // Taken while the level run is still away, so that entries from this index on are the ones
    // added by its return.
    const size_t before = Run()->street.objects.size();
    ASSERT_TRUE(RunUntil([&] { return Run()->gameObject()->activeSelf(); }, 120));
    EXPECT_FALSE(travel->gameObject()->activeSelf());
    EXPECT_TRUE(Cat()->gameObject()->activeSelf());
    EXPECT_TRUE(Pet()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Run()->DistanceTraveled(), 30);
    bool watched = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition also samples the watcher on the way, so that a scan which starts and
            // ends before 45 is still noticed. The 15 units take 3 s, longer than the 2 s from
            // waking to looking.
            watched = watched || Run()->enermy->IsScaning();
            return Run()->DistanceTraveled() >= 45;
        },
        60 * 5));
    EXPECT_FALSE(watched) << "the scan behind the exit is skipped, not fired at once";
    std::vector<float> placed;
    for (size_t i = before; i < Run()->street.objects.size(); ++i) {
        // Special objects are left out. Of the five placements, those at 10, 14 and 22 lie before
        // the exit at 30, which leaves 30 and 36.
        if (Run()->street.objects[i]->type != game::ObjType::special)
            placed.push_back(Run()->street.objects[i]->distance);
    }
    EXPECT_EQ(placed, (std::vector<float>{30, 36})) << "the coins at 22 stay behind the exit";
}

}  // namespace
