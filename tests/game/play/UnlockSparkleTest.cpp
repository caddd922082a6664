/*
 * Tests the sparkle shown on an unlocked actor: finding it on a child also hides it, and playing
 * it shows it for one second of real time. The second test covers the absent sparkle and an actor
 * destroyed while its sparkle is still playing.
 */
#include "game/play/UnlockSparkle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class UnlockSparkleTest : public testsupport::EngineFixture {
protected:
    // The time scale is global, so a test that stops the world must not leave it stopped for the
    // next one.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    /// An actor with its sparkle on a child, as the templates have it.
    GameObject* Actor() {
        GameObject* actor = GameObject::Create("actor");
        GameObject::Create("unlockVfx", actor)->AddComponent<ParticleSystem>();
        return actor;
    }
};

TEST_F(UnlockSparkleTest, FoundHiddenThenShowsForASecondOfRealTimeWhileTheWorldStandsStill) {
    GameObject* actor = Actor();
    ParticleSystem* sparkle = game::UnlockSparkle::Find(*actor);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->gameObject()->activeSelf());

    engine::Time::SetTimeScale(0);  // the gift box's pause
    game::UnlockSparkle::Play(sparkle, *actor);
    EXPECT_TRUE(sparkle->gameObject()->activeSelf());
    EXPECT_TRUE(sparkle->isEmitting());
    // Checks at 0.9 s and 1.1 s bracket the one-second end.
    Seconds(0.9);
    EXPECT_TRUE(sparkle->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(sparkle->gameObject()->activeSelf());
}

TEST_F(UnlockSparkleTest, AnActorWithoutASparkleOrGoneBeforeTheEndIsNoFault) {
    GameObject* plain = GameObject::Create("plain");
    EXPECT_EQ(game::UnlockSparkle::Find(*plain), nullptr);
    game::UnlockSparkle::Play(nullptr, *plain);

    GameObject* actor = Actor();
    game::UnlockSparkle::Play(game::UnlockSparkle::Find(*actor), *actor);
    engine::Destroy(actor);
    // Runs past the moment when the sparkle would have been hidden, with its actor already
    // destroyed.
    Seconds(1.5);
}

}  // namespace
