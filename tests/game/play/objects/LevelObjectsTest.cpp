/*
 * Plays short custom levels holding one object each and checks what the object does to the cat,
 * the run, the gold and the sounds. A placement such as "10_11" puts object 11 at distance 10;
 * Play starts the level, RunTo brings the cat to a distance, and First finds the object to
 * inspect. Many objects come from a pool, so several tests also check that a reused copy starts
 * afresh. Results are read after a number of frames, because triggers, animations and falls need
 * time to take effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/SmartPool.h"
#include "game/play/objects/ActivationObject.h"
#include "game/play/objects/AutoActivationObject.h"
#include "game/play/objects/CoinObject.h"
#include "game/play/objects/JumpObject.h"
#include "game/play/objects/MultiCoinObject.h"
#include "game/play/objects/ObstacleObject.h"
#include "support/RecordEdit.h"
#include "support/RunFixture.h"

namespace {

using game::SoundController;

class LevelObjectsTest : public testsupport::RunFixture {
protected:
    game::DataManager* Data() { return game::DataManager::Instance(); }
};

TEST_F(LevelObjectsTest, ObjectsLeaveFifteenUnitsBehindTheCatButCoinsNeverDo) {
    struct Case {
        game::ObjType type;
        // Position along the street, measured while the cat is still at the start: -15.1 is just
        // beyond the 15 units an object may trail, -14.9 just within them.
        float x;
        bool gone;
    };
    LoadCustomLevel({}, 1000);
    for (Case c : {Case{game::ObjType::obstacle, -15.1f, true}, Case{game::ObjType::jump, -15.1f, true},
                   Case{game::ObjType::obstacle, -14.9f, false}, Case{game::ObjType::obstacle, 15.1f, false},
                   Case{game::ObjType::coin, -40, false}}) {
        // The same object is used for all the cases with its type overwritten, so type and
        // position alone decide the outcome.
        engine::GameObject* o =
            game::SmartPool::Instance()->Spawn(Data()->GetObject(200), Run()->street.obTrf->gameObject());
        auto* object = o->GetComponent<game::Object>();
        // The type is set before placing and before the frame runs, since that frame is where the
        // object decides whether to leave.
        object->type = c.type;
        object->InitData(c.x);
        Frames(1);
        EXPECT_EQ(!o->activeSelf(), c.gone) << static_cast<int>(c.type) << " at " << c.x;
        game::SmartPool::Instance()->Despawn(o);
    }
}

TEST_F(LevelObjectsTest, CoinsPayTheirGoldHideAndShowAgainWhenTheirGroupIsPlacedAgain) {
    Play({"10_11"});
    int gold = Data()->Gold();
    RunTo(13);
    // Half a second lets the last pick-up animation finish; until then a paid coin is still
    // active.
    Frames(30);
    EXPECT_EQ(Data()->Gold(), gold + 3);
    auto* group = First<game::MultiCoinObject>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->coins.size(), 3u);
    for (auto& coin : group->coins)
        EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_GE(Heard(SoundController::GET_GOLD), 3);

    // Despawning first puts the group back within the pool's reach, so the spawn below can return
    // this very copy with its coins already taken.
    game::SmartPool::Instance()->Despawn(group->gameObject());
    engine::GameObject* again =
        game::SmartPool::Instance()->Spawn(Data()->GetObject(11), Run()->street.obTrf->gameObject());
    EXPECT_EQ(again, group->gameObject()) << "the pool hands the same copy back";
    for (auto& coin : group->coins) {
        EXPECT_TRUE(coin->gameObject()->activeSelf());
        // The pick-up may have moved the coin, so its height must be back at the starting value
        // too.
        EXPECT_FLOAT_EQ(coin->transform()->localPosition().y, coin->initPos.y);
    }
}

TEST_F(LevelObjectsTest, ACoinStopsSensingTheMomentItPaysAndSensesAgainWhenPlacedAgain) {
    Play({"10_10"});
    int gold = Data()->Gold();
    // Stops on the first frame the gold rises, while the coin is still visible, to catch the
    // collider already switched off.
    ASSERT_TRUE(RunUntil([&] { return Data()->Gold() > gold; }, 60 * 30));
    auto* group = First<game::MultiCoinObject>();
    ASSERT_NE(group, nullptr);
    game::CoinObject* coin = group->coins.at(0).Get();
    ASSERT_TRUE(coin->gameObject()->activeSelf()) << "still playing its pick-up";
    EXPECT_FALSE(coin->col->enabled());

    // The cat leaves the fading coin and touches it again, as a hop back into it does.
    engine::Vec3 at = coin->transform()->localPosition();
    // Five units up takes the coin out of the cat's reach; two frames on each side let physics
    // notice the parting and the new contact.
    coin->transform()->SetLocalPosition({at.x, at.y + 5, at.z});
    Frames(2);
    coin->transform()->SetLocalPosition(at);
    Frames(2);
    EXPECT_EQ(Data()->Gold(), gold + 1);

    Frames(30);
    ASSERT_FALSE(coin->gameObject()->activeSelf());
    // Reactivating the object, as a new placement does, is enough to bring the collider back.
    coin->gameObject()->SetActive(true);
    EXPECT_TRUE(coin->col->enabled());
}

TEST_F(LevelObjectsTest, AnObstacleLosesTheLevelOnceAndAJumpedOneCountsAsPassed) {
    Play({"12_100"});
    // Stops 1.6 units short of the obstacle, at 10.4, so that the jump carries the cat over it.
    RunTo(12, 1.6f);
    Tap(2);
    RunTo(16);
    EXPECT_FALSE(Run()->hasLose());
    EXPECT_TRUE(First<game::JumpObject>()->playerHasOverCome);

    Play({"12_100"});
    ASSERT_TRUE(RunUntil([&] { return Run()->hasLose(); }, 60 * 5));
    EXPECT_FALSE(Run()->loseByEnemy());
    // Extra frames after the loss give a repeated hit the chance to show up as a second sound.
    Frames(10);
    EXPECT_EQ(Heard(SoundController::HIT_BY_OBJ_JUMP), 1);
    EXPECT_FALSE(First<game::JumpObject>()->playerHasOverCome);
}

TEST_F(LevelObjectsTest, ATrapDropsItsCoverWhenTheCatReachesIt) {
    Play({"10_330"});
    RunTo(10, 0.3f);
    auto* trap = First<game::AutoActivationObject>();
    ASSERT_NE(trap, nullptr);
    EXPECT_FALSE(trap->coll->enabled());
    RunTo(10);
    // After 0.1 s the cover is still on its way down; ten more frames make about 0.27 s, when the
    // collider must be on.
    Frames(6);
    EXPECT_FALSE(trap->coll->enabled()) << "still falling";
    Frames(10);
    EXPECT_TRUE(trap->coll->enabled());
    EXPECT_EQ(Playing(trap->anim.Get()), "fall");
}

TEST_F(LevelObjectsTest, ASwitchIsPressedOnlyByASeatedCatAndOnlyOnce) {
    Play({"10_320"});
    RunTo(10, 0.2f);
    auto* button = First<game::ActivationObject>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->col->enabled()) << "running over it does nothing";
    // Sitting down next to the button is what switches its collider on; the cat is 0.2 units short
    // of it.
    Press(-1);
    Frames(3);
    EXPECT_TRUE(button->col->enabled());
    EXPECT_EQ(button->btnImg->spriteName(), "Sprites/Objects/trap");
    Frames(20);
    int clicks = Heard(SoundController::CLICK_OBJECT_BTN);
    EXPECT_EQ(clicks, 1);
    // Calls the action directly a second time, which must leave the click count unchanged.
    button->OnAction();
    Frames(2);
    EXPECT_EQ(Heard(SoundController::CLICK_OBJECT_BTN), clicks);
}

TEST_F(LevelObjectsTest, ASeatedCatSlidesBackOnAPuddle) {
    Play({"9_300"});
    RunTo(9);
    Press(-1);
    Frames(5);
    float sat = Run()->DistanceTraveled();
    EXPECT_TRUE(Cat()->isSlice);
    Frames(30);
    // A seated cat slides back 2 units a second, so 30 frames, or 0.5 s, take it 1 unit back: from
    // 9.2 to about 8.2, for example.
    EXPECT_NEAR(Run()->DistanceTraveled(), sat - 2 * 0.5f, 0.1f);
    engine.input().Release();
    RunTo(13);
    EXPECT_FALSE(Cat()->isSlice);
}

TEST_F(LevelObjectsTest, AGiftBoxPausesTheRunToTryTheGiftOnOrVanishesWhenEverythingIsOwned) {
    Play({"9_1"});
    ASSERT_TRUE(RunUntil([&] { return !Run()->isPlaying(); }, 60 * 3)) << "a gift is being shown";
    float pausedAt = Run()->DistanceTraveled();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Frames(30);
    EXPECT_FLOAT_EQ(Run()->DistanceTraveled(), pausedAt);
    EXPECT_NE(Run()->HaveGiftItem().id, 0);
    // A cat skin or a pet shows for 1 s, a watcher's outfit for 2 s, of real time.
    ASSERT_TRUE(RunUntil([&] { return Run()->isPlaying(); }, 60 * 2 + 5));
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // Adds each gift box item to the saved collection, so the second level's box has nothing left
    // to offer.
    for (const game::ItemData& item : Data()->itemDatas) {
        if (item.unlocktype == game::ItemUnlockType::GiftBox) {
            game::SaveDataItem owned;
            owned.id = item.id;
            testsupport::EditRecord(*Data(), [&](game::PlayerData& r) { r.collections.push_back(owned); });
        }
    }
    // The capture has to exist before the level starts, or the message logged at the box could be
    // missed.
    engine::LogCapture log;
    Play({"9_1"});
    RunTo(9.5f);
    EXPECT_TRUE(log.Contains("het skin roi`"));
    EXPECT_TRUE(Run()->isPlaying());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(LevelObjectsTest, ARocketStartsARideAndIsGone) {
    Play({"9_20"});
    ASSERT_TRUE(RunUntil([&] { return Cat()->IsOnVehicle(); }, 60 * 5));
    Frames(1);
    EXPECT_EQ(First<game::Object>()->gameObject()->activeSelf(), false);
    EXPECT_EQ(Heard(SoundController::POWER_UP_ROCKET), 1);
}

}  // namespace
