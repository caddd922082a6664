/*
 * Checks what goes on while the app is suspended beneath a system screen. One ordinary behaviour,
 * one marked to update during suspension and one created in the middle of it are run through the
 * same frames, then compared by their counters. The clocks and a pending delayed call must stand
 * still until the app returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

/// Counts its updates and the pauses it hears; optionally one of a system screen's own.
class Counter : public engine::Behaviour {
public:
    explicit Counter(bool ofTheScreen = false) { updatesWhileSuspended = ofTheScreen; }
    int updates = 0;
    int starts = 0;
    std::vector<bool> pauses;

protected:
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class SuspendTest : public testsupport::EngineFixture {};

TEST_F(SuspendTest, ASuspendedAppHearsAPauseAndOnlyTheScreensOwnBehavioursRunWhileNoTimePasses) {
    auto* game = engine::GameObject::Create("game")->AddComponent<Counter>();
    auto* screen = engine::GameObject::Create("screen")->AddComponent<Counter>(true);
    bool delayed = false;
    engine::Tweens::DelayedCall(
        0.1f, [&] { delayed = true; }, true);
    Frames(1);
    const double time = engine::Time::time();
    const double realTime = engine::Time::unscaledTime();

    engine.SetSuspended(true);
    auto* late = engine::GameObject::Create("late")->AddComponent<Counter>();
    // Thirty frames are half a second, far beyond the 0.1 s delay, so the call would have fired
    // had this time counted.
    Frames(30);
    EXPECT_EQ(game->updates, 1);
    // One frame before the suspension and thirty during it.
    EXPECT_EQ(screen->updates, 31);
    EXPECT_EQ(late->starts, 0) << "a behaviour made under the screen starts once the app is back";
    EXPECT_EQ(engine::Time::time(), time);
    EXPECT_EQ(engine::Time::unscaledTime(), realTime);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60)
        << "the screen still counts its own seconds";
    EXPECT_FALSE(delayed) << "delayed calls wait, even on real time";
    EXPECT_EQ(game->pauses, std::vector<bool>{true});

    engine.SetSuspended(false);
    // With the first frame this makes 11/60 s, about 0.18 s of counted time, enough for the
    // delayed call to fire.
    Frames(10);
    EXPECT_EQ(game->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(late->starts, 1);
    EXPECT_EQ(game->updates, 11);
    EXPECT_TRUE(delayed);
}

}  // namespace
