/*
 * Tests the parts of the street that act on the run over time: sliding ground, speed zones, a car,
 * portals, treats and the overlay that covers the view. Each test places objects by distance and
 * id, runs the cat up to them and compares distances, animations and sounds before and after.
 * Objects that go through the pool are despawned and spawned again to check that nothing of their
 * earlier use remains. The portal tests follow the handover from the running controller to the
 * travel controller, which share the scene but are active in turn.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/SmartPool.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/objects/HiddenObject.h"
#include "game/play/objects/JumpObject.h"
#include "game/play/objects/MoveObject.h"
#include "game/play/objects/PortalObject.h"
#include "game/play/objects/SpecialObject.h"
#include "game/ui/UIController.h"
#include "support/RunFixture.h"

namespace {

using game::SoundController;

class StreetMechanismsTest : public testsupport::RunFixture {
protected:
    /// How far the street moves in `frames` frames.
    float Advance(int frames) {
        float from = Run()->DistanceTraveled();
        Frames(frames);
        return Run()->DistanceTraveled() - from;
    }
    /// The pool's copy of `tmpl` after `o` went back to it.
    engine::GameObject* Respawn(engine::GameObject* o, int id) {
        // The despawn must come first, so that the pool has this copy to hand out; callers compare
        // the result with the old pointer to be sure they test a reused object.
        game::SmartPool::Instance()->Despawn(o);
        return game::SmartPool::Instance()->Spawn(game::DataManager::Instance()->GetObject(id),
                                                  Run()->street.obTrf->gameObject());
    }
};

TEST_F(StreetMechanismsTest, SlidingGroundPushesTheCatBackWhetherItRunsOrSits) {
    Play({"9_301"});
    RunTo(9);
    float speed = Cat()->speedMove;
    // Twelve frames are 0.2 s. At a speed of 6, for example, the cat would gain (6 - 2) * 0.2 =
    // 0.8 units.
    EXPECT_NEAR(Advance(12), (speed - 2) * 0.2f, 0.05f) << "a running cat advances by its speed less the push";
    Press(-1);
    // Three frames let the cat settle into sitting, so the measurement does not include any
    // running.
    Frames(3);
    EXPECT_NEAR(Advance(12), -2 * 0.2f, 0.05f) << "a seated cat slides back";
}

TEST_F(StreetMechanismsTest, SpeedZonesChangeTheCatsSpeedOnlyWhileItIsInside) {
    struct Case {
        std::string placement;
        // What the zone adds to startSpeed while the cat is inside; negative slows it down.
        float bonus;
    };
    for (const Case& c : {Case{"9_310", -2}, Case{"9_311", 3}}) {
        Play({c.placement});
        RunTo(9);
        EXPECT_FLOAT_EQ(Cat()->speedMove, Cat()->startSpeed + c.bonus) << c.placement;
        // By 13 the cat has left the zone, and its speed must be exactly startSpeed again, not
        // merely close to the old value plus a second change.
        RunTo(13);
        EXPECT_FLOAT_EQ(Cat()->speedMove, Cat()->startSpeed) << c.placement;
    }
    EXPECT_GT(Heard(SoundController::SPEED_UP), 0) << "the tailwind is heard";
}

TEST_F(StreetMechanismsTest, ABumpedCarDrivesOffUntilTheFinishAndAReusedOneStaysParked) {
    Play({"10_350"}, 20);
    // First returns null until the car has been placed, so the condition checks the pointer before
    // reading isMove.
    ASSERT_TRUE(RunUntil([&] { return First<game::MoveObject>() && First<game::MoveObject>()->isMove; }, 60 * 5));
    game::MoveObject* car = First<game::MoveObject>();
    EXPECT_EQ(Heard(SoundController::CAR_MUSIC), 1);
    EXPECT_EQ(Playing(car->anim.Get()), "animation");
    // At 20 units a second, 40 frames could take the car about 13.3 units, enough to get from
    // around 10 past the finish at 20.
    car->speed = 20;
    Frames(40);
    EXPECT_FALSE(car->isMove) << "the finish line stops it";
    float stoppedAt = car->transform()->localPosition().x;
    EXPECT_NEAR(stoppedAt, 20, 2.5f);
    Frames(10);
    EXPECT_FLOAT_EQ(car->transform()->localPosition().x, stoppedAt);

    // The finish is now far away, so it cannot be the reason the reused car stands still.
    Play({"10_350"}, 1000);
    ASSERT_TRUE(RunUntil([&] { return First<game::MoveObject>() && First<game::MoveObject>()->isMove; }, 60 * 5));
    car = First<game::MoveObject>();
    ASSERT_EQ(Respawn(car->gameObject(), 350), car->gameObject()) << "the pool hands the same copy back";
    // Places the reused car 5 units ahead of the cat, out of contact for the 10 frames that
    // follow, so only a leftover isMove could set it going.
    car->InitData(Run()->DistanceTraveled() + 5);
    Frames(10);
    EXPECT_FALSE(car->isMove);
    EXPECT_EQ(Playing(car->anim.Get()), "") << "its wheels stand still";
    EXPECT_FLOAT_EQ(car->transform()->localPosition().x, car->distance);
}

TEST_F(StreetMechanismsTest, AJumpObstacleTakenAgainFromThePoolCountsAsPassedAgain) {
    Play({"12_100"});
    RunTo(10.4f);
    // The tap comes 1.6 units before the obstacle at 12, so the cat clears it and the first pass
    // is recorded.
    Tap(2);
    RunTo(16);
    auto* obstacle = First<game::JumpObject>();
    ASSERT_TRUE(obstacle->playerHasOverCome);
    ASSERT_EQ(Respawn(obstacle->gameObject(), 100), obstacle->gameObject());
    // Spawning alone must clear the earlier pass; otherwise the check after the new placement
    // would succeed without proving anything.
    EXPECT_FALSE(obstacle->playerHasOverCome);
    EXPECT_EQ(obstacle->player.Get(), nullptr);
    // Three units behind the cat already counts as overcome, so one frame is enough to record the
    // pass.
    obstacle->InitData(Run()->DistanceTraveled() - 3);
    Frames(1);
    EXPECT_TRUE(obstacle->playerHasOverCome);
}

TEST_F(StreetMechanismsTest, AnEntryPortalHandsTheRunToTheTravelControllerOnce) {
    Play({"10_3", "30_4"});
    auto* travel = game::GameplayTravelController::Instance();
    // The portal switches the cat off first, and the travel controller takes over only later, so
    // the two moments are waited for separately.
    ASSERT_TRUE(RunUntil([&] { return !Cat()->gameObject()->activeSelf(); }, 60 * 5));
    EXPECT_EQ(Playing(First<game::PortalObject>()->anim.Get()), "smoke");
    EXPECT_FALSE(travel->isInPortal()) << "the screen is still going dark";
    EXPECT_EQ(Run()->portalInId, 3);
    // The exit distance comes from the second placement, "30_4", which is read ahead while the cat
    // is still at the entry.
    EXPECT_FLOAT_EQ(Run()->exitPointPortal, 30);
    ASSERT_TRUE(RunUntil([&] { return travel->isInPortal(); }, 60 * 2));
    EXPECT_TRUE(travel->gameObject()->activeSelf());
    // Once the travel controller is in charge, the running controller's object must be off, so
    // that both never drive the street together.
    EXPECT_FALSE(Run()->gameObject()->activeSelf());
    // Ten further frames would reveal a second entry, which would raise the sound count above 1.
    Frames(10);
    EXPECT_EQ(Heard(SoundController::ENTER_PORTAL), 1);
}

TEST_F(StreetMechanismsTest, AnEntryPortalBackFromThePoolSwirlsAgain) {
    Play({"10_3", "30_4"});
    ASSERT_TRUE(RunUntil([&] { return !Cat()->gameObject()->activeSelf(); }, 60 * 5));
    game::PortalObject* portal = First<game::PortalObject>();
    ASSERT_EQ(Playing(portal->anim.Get()), "smoke");
    portal->gameObject()->SetActive(false);  // what the pool does with it, and then the next level
    portal->gameObject()->SetActive(true);
    EXPECT_EQ(Playing(portal->anim.Get()), "idle");
}

TEST_F(StreetMechanismsTest, AnExitPortalOnTheStreetIsOnlyPassed) {
    Play({"10_4"});
    RunTo(13);
    // Object 4 alone must not start a handover: the cat stays active and the run keeps playing.
    EXPECT_TRUE(Cat()->gameObject()->activeSelf());
    EXPECT_TRUE(Run()->isPlaying());
    EXPECT_EQ(Heard(SoundController::ENTER_PORTAL), 0);
    EXPECT_EQ(Playing(First<game::PortalObject>()->anim.Get()), "idle") << "it only swirls";
    EXPECT_FALSE(game::GameplayTravelController::Instance()->isInPortal());
}

TEST_F(StreetMechanismsTest, SomeRunsPlaceOneTreatOfTheLevelsRegionThatTheCatTakes) {
    game::SpecialObject* treat = nullptr;
    // Placement is left to chance, so up to 12 runs are tried. At one in three, twelve independent
    // misses in a row have a chance of about 0.8% ((2/3)^12).
    for (int run = 0; run < 12; ++run) {
        Play({"900_10"});
        int here = 0;
        for (auto& ref : Run()->street.objects) {
            // Entries in the street's list can be empty, and most kinds of object are no treat, so
            // both cases are skipped.
            auto* special = ref.Get() ? ref->gameObject()->GetComponent<game::SpecialObject>() : nullptr;
            if (!special) continue;
            ++here;
            EXPECT_EQ(special->regionItem, game::MapRegion::USA);
            EXPECT_GE(special->distance, game::GameplayController::SPECIAL_FROM);
            treat = special;
        }
        // Checked for each run tried, including those without a treat: a level may hold one at
        // most.
        EXPECT_LE(here, 1);
        if (treat) break;
    }
    ASSERT_NE(treat, nullptr) << "a third of the runs place one";
    // Brings the treat from its far place to 3 units ahead of the cat, so the test need not run
    // the whole way.
    treat->InitData(Run()->DistanceTraveled() + 3);
    float y = treat->transform()->position().y;
    Frames(10);
    EXPECT_NE(treat->transform()->position().y, y) << "it bobs";
    ASSERT_TRUE(RunUntil([&] { return !treat->canMove; }, 60 * 2));
    EXPECT_FALSE(treat->itemImg->enabled());
    EXPECT_EQ(Heard(SoundController::COLLECTION_SPECIAL_ITEM), 1);
    y = treat->transform()->position().y;
    Frames(5);
    EXPECT_FLOAT_EQ(treat->transform()->position().y, y) << "taken, it stops bobbing";
    // Respawning by the treat's own id works for whichever treat chance picked.
    ASSERT_EQ(Respawn(treat->gameObject(), treat->id), treat->gameObject());
    EXPECT_TRUE(treat->itemImg->enabled());
    EXPECT_TRUE(treat->canMove);
}

TEST_F(StreetMechanismsTest, TheOverlayShowsForTwentyUnitsOrUntilTheRunEnds) {
    struct Case {
        std::string marker;
        // The level's finish, and the distance at which the overlay must leave: 10 + 20 = 30 on
        // the long street, but 20 when the finish comes first.
        float finish, movedOutBy;
        int sounds;  ///< the way in, and the way out when the overlay moves out on its own
    };
    for (const Case& c : {Case{"10_404", 1000, 30, 2}, Case{"10_404", 20, 20, 1}}) {
        Play({c.marker}, c.finish);
        game::HiddenObject* overlay = game::UIController::Instance()->hiddenObject.Get();
        ASSERT_NE(overlay, nullptr) << "the scene builds the overlay";
        // The sound count carries over from the case before, so only the difference belongs to
        // this one.
        int before = Heard(SoundController::SHOW_HIDDEN_OBJECT);
        RunTo(10.2f);
        Frames(1);
        EXPECT_FALSE(overlay->hasMoveOut) << c.marker;
        ASSERT_TRUE(RunUntil([&] { return overlay->hasMoveOut; }, 60 * 6)) << c.marker;
        EXPECT_NEAR(Run()->DistanceTraveled(), c.movedOutBy, 0.5f) << c.marker;
        Frames(5);
        EXPECT_EQ(Heard(SoundController::SHOW_HIDDEN_OBJECT) - before, c.sounds) << c.marker;
    }
    Play({"10_405"}, 1000);
    game::HiddenObject* overlay = game::UIController::Instance()->hiddenObject.Get();
    ASSERT_NE(overlay, nullptr);
    RunTo(10.2f);
    Frames(1);
    // The marker at 10 leaves 1000 - 10 = 990 units to the finish.
    EXPECT_NEAR(overlay->showDistance, 990, 0.5f) << "marker 405 lasts to the finish";
}

TEST_F(StreetMechanismsTest, TheScenesOverlayIsHiddenUntilItsMarkerThenMovesInWaitsAndMovesOut) {
    Play({"10_404"}, 1000);
    game::HiddenObject* overlay = game::UIController::Instance()->hiddenObject.Get();
    ASSERT_NE(overlay, nullptr);
    engine::SkeletonGraphic* graphic = overlay->anim.Get();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(overlay->gameObject()->GetSiblingIndex(), 0u) << "drawn behind every panel";
    EXPECT_FALSE(graphic->gameObject()->activeSelf()) << "nothing shows before the marker";

    RunTo(10.2f);
    Frames(1);
    // Checks the whole chain of parents, since an active graphic under an inactive parent would
    // still not be drawn.
    ASSERT_TRUE(graphic->gameObject()->activeInHierarchy());
    EXPECT_EQ(Playing(graphic), "move_in");
    // A playing animation alone does not prove that anything is visible, so the draw items are
    // collected as well.
    std::vector<engine::SkeletonDrawItem> drawn;
    graphic->CollectDrawItems(drawn);
    EXPECT_FALSE(drawn.empty()) << "the overlay draws something on its way in";
    ASSERT_TRUE(RunUntil([&] { return Playing(graphic) == "stop"; }, 60 * 3)) << "it waits once in";
    ASSERT_TRUE(RunUntil([&] { return overlay->hasMoveOut; }, 60 * 6));
    EXPECT_EQ(Playing(graphic), "move_out");
    // The object stays active while the way out plays and is switched off at its end, which is why
    // this waits instead of checking at once.
    EXPECT_TRUE(RunUntil([&] { return !graphic->gameObject()->activeSelf(); }, 60 * 3))
        << "hidden again once it has moved out";
}

}  // namespace
