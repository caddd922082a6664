/*
 * Checks how frame time turns into game time and fixed physics steps, at a normal pace, with time
 * frozen, and after long gaps. A counter component tallies its FixedUpdate calls, and tests
 * compare the tally before and after running frames.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

struct StepCounter : engine::Behaviour {
    int fixedSteps = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        // Read inside a physics step, deltaTime gives the fixed step and not the frame's length.
        fixedDelta = engine::Time::deltaTime();
    }
};

class TimeTest : public testsupport::EngineFixture {
protected:
    // Member initialisers run once the fixture's base is constructed, so each test starts with the
    // counter in place.
    StepCounter* counter = engine::GameObject::Create("c")->AddComponent<StepCounter>();
};

TEST_F(TimeTest, FiftyPhysicsStepsPerSecondAtSixtyFrames) {
    Frames(60);
    // Sixty frames make one second, and 1 / 0.02 is 50 steps.
    EXPECT_EQ(counter->fixedSteps, 50);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-6);
}

TEST_F(TimeTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    Frames(6);
    engine::Time::SetTimeScale(0);
    double gameBefore = engine::Time::time();
    int stepsBefore = counter->fixedSteps;
    Frames(30);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_EQ(engine::Time::time(), gameBefore);
    EXPECT_EQ(counter->fixedSteps, stepsBefore);
    EXPECT_NEAR(engine::Time::unscaledTime(), 36.0 / 60.0, 1e-6);
}

TEST_F(TimeTest, StallsAndReturnsFromTheBackgroundArriveCapped) {
    struct Case {
        bool resumed;
        double frameSeconds;
        float expectedDelta;
        int maxSteps;
    };
    const Case cases[] = {
        {false, 5.0, engine::FrameTimer::MAXIMUM_DELTA_TIME, engine::FrameTimer::MAX_FIXED_STEPS_PER_FRAME},
        {true, 600.0, 1.0f / 60.0f, 1},
    };
    for (const Case& c : cases) {
        int before = counter->fixedSteps;
        // Must precede the frame: it makes the 600 s gap count as one ordinary 1/60 s frame.
        if (c.resumed) engine.timer().NotifyResumed();
        engine.Frame(c.frameSeconds);
        EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), c.expectedDelta);
        EXPECT_LE(counter->fixedSteps - before, c.maxSteps);
        // No backlog is carried into the next ordinary frame.
        before = counter->fixedSteps;
        engine.Frame(1.0 / 60.0);
        // A remainder below 0.02 s plus 1/60 s stays under 0.04 s, so a second step would mean
        // that a backlog was kept.
        EXPECT_LE(counter->fixedSteps - before, 1);
    }
}

}  // namespace
