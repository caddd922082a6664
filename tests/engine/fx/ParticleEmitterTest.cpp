/*
 * Tests the particle emitter by itself, without an engine: tests set up settings, call Play and
 * advance time by hand through Simulate. Most start from settings whose particles outlive the run
 * and whose rate is zero, so the count shows exactly what a test added. The checks cover how many
 * particles appear, when emission ends, when particles die, how they move and change, and that
 * results depend on neither step size nor chance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/fx/ParticleEmitter.h"

using engine::Burst;
using engine::Color;
using engine::ParticleEmitter;
using engine::ParticleSettings;
using engine::Vec2;

namespace {

/// 1/8 s steps keep emission times exact in binary floating point.
constexpr float STEP = 0.125f;

// A 100 s life outlasts the runs here, and the 1 s cycle makes burst times and rates easy to add
// up.
ParticleSettings LongLived() {
    ParticleSettings s;
    s.lifetime = {100, 100};
    s.rateOverTime = 0;
    s.duration = 1;
    return s;
}

void Step(ParticleEmitter& e, int steps, float step = STEP) {
    for (int i = 0; i < steps; ++i)
        e.Simulate(step);
}

TEST(ParticleEmitterTest, CountsFollowRateBurstsCapacityAndCycles) {
    struct Case {
        const char* name;
        std::function<void(ParticleSettings&)> set;
        int steps;
        size_t count;
        bool emitting;
        // Rows that leave this out use 1/8 s, so 8 steps make one cycle.
        float step = STEP;
    };
    const std::vector<Case> cases{
        {"rate over one second", [](auto& s) { s.rateOverTime = 8; }, 8, 8, true},
        {"rate over sixty frames", [](auto& s) { s.rateOverTime = 10; }, 60, 10, true, 1.0f / 60},
        {"rate over part of a second", [](auto& s) { s.rateOverTime = 8; }, 3, 3, true},
        {"a burst at the start",
         [](auto& s) {
             // A burst at time zero belongs to the first step.
             s.bursts = {{0, 5}};
         },
         1, 5, true},
        {"a burst waits for its time",
         [](auto& s) {
             // Four steps end exactly at 0.5 s and the burst has not fired: a step includes its
             // start time but not its end.
             s.bursts = {{0.5f, 5}};
         },
         4, 0, true},
        {"bursts come again each cycle",
         [](auto& s) {
             // 21 steps reach 2.625 s, past the bursts at 0.5, 1.5 and 2.5 s, so 3 * 5 = 15.
             s.bursts = {{0.5f, 5}};
         },
         21, 15, true},
        {"rate and burst add up",
         [](auto& s) {
             // Half a second at 8 per second gives 4, and the burst at 0.25 s adds 3.
             s.rateOverTime = 8;
             s.bursts = {{0.25f, 3}};
         },
         4, 7, true},
        {"capacity caps emission",
         [](auto& s) {
             // The rate would give 80 in this second, but no more than 6 may live at once.
             s.rateOverTime = 80;
             s.maxParticles = 6;
         },
         8, 6, true},
        {"a single cycle ends emission",
         [](auto& s) {
             // The run lasts 3 s, yet emission ends with the first 1 s cycle, after 8 particles.
             s.rateOverTime = 8;
             s.looping = false;
         },
         24, 8, false},
        {"prewarm starts full",
         [](auto& s) {
             // With no steps run, Play alone must supply the 30: one 1 s cycle at this rate, not
             // the 60 that a 2 s life could hold.
             s.rateOverTime = 30;
             s.lifetime = {2, 2};
             s.prewarm = true;
         },
         0, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSettings s = LongLived();
        c.set(s);
        ParticleEmitter e(s);
        e.Play();
        Step(e, c.steps, c.step);
        EXPECT_EQ(e.particleCount(), c.count);
        EXPECT_EQ(e.isEmitting(), c.emitting);
    }
}

TEST(ParticleEmitterTest, EmissionDoesNotDependOnTheStepSize) {
    ParticleSettings s = LongLived();
    s.rateOverTime = 12;
    s.startSpeed = {2, 2};
    s.gravity = {0, -4};
    // Both are built without a seed, from the same settings, so the step size is their one
    // difference.
    ParticleEmitter coarse(s), fine(s);
    coarse.Play();
    fine.Play();
    Step(coarse, 1, 1.0f);
    Step(fine, 64, 1.0f / 64);
    // The loop below indexes both lists up to 12, so a wrong count has to end the test here.
    ASSERT_EQ(coarse.particleCount(), 12u);
    ASSERT_EQ(fine.particleCount(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        // The heights agree only if a particle born partway through the long step is moved for
        // just the rest of that step.
        EXPECT_NEAR(coarse.particles()[i].position.y, fine.particles()[i].position.y, 1e-4f) << i;
    }
}

TEST(ParticleEmitterTest, ParticlesDieAtTheEndOfTheirLives) {
    ParticleSettings s = LongLived();
    s.lifetime = {1, 1};
    s.looping = false;
    s.bursts = {{0, 10}};
    ParticleEmitter e(s);
    e.Play();
    Step(e, 7);  // 0.875 s
    EXPECT_EQ(e.particleCount(), 10u);
    // The eighth step brings the age to exactly 1 s, which already counts as dead. Looping is off,
    // so no new burst refills the emitter.
    Step(e, 1);
    EXPECT_EQ(e.particleCount(), 0u);
    EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitterTest, StopKeepsTheLivingAndClearKeepsEmitting) {
    ParticleSettings s = LongLived();
    s.rateOverTime = 8;
    ParticleEmitter e(s);
    e.Play();
    Step(e, 4);
    e.Stop();
    Step(e, 4);
    // Half a second at 8 per second gave 4, and the steps after Stop added none.
    EXPECT_EQ(e.particleCount(), 4u);
    EXPECT_TRUE(e.IsAlive());

    e.Play();
    Step(e, 2);
    e.Clear();
    EXPECT_EQ(e.particleCount(), 0u);
    Step(e, 2);
    // Clear removed the living but left emission running, so 0.25 s at 8 per second gives 2 again.
    EXPECT_EQ(e.particleCount(), 2u);
}

TEST(ParticleEmitterTest, AParticleFollowsSpeedGravityAndItsCurves) {
    ParticleSettings s = LongLived();
    s.lifetime = {2, 2};
    s.direction = 0;
    s.startSpeed = {2, 2};
    s.gravity = {0, -10};
    s.startSize = {4, 4};
    s.sizeOverLife = {1, 0};
    s.rotationSpeed = {90, 90};
    s.startColor = {1, 0.5f, 1, 1};
    s.colorOverLife = {Color::White(), Color::Clear()};
    s.bursts = {{0, 1}};
    ParticleEmitter e(s);
    e.Play();
    // One second is half of the 2 s life, so the curves over life are read at their midpoint.
    e.Simulate(1);
    ASSERT_EQ(e.particleCount(), 1u);
    const engine::Particle& p = e.particles()[0];
    EXPECT_NEAR(p.position.x, 2, 1e-5f);
    // Half of 10 * 1 * 1: gravity is integrated exactly even in a single long step, where adding
    // the final speed would give -10.
    EXPECT_NEAR(p.position.y, -5, 1e-5f);
    // The start size 4 times the curve's 0.5 at half life.
    EXPECT_NEAR(p.size, 2, 1e-5f);
    EXPECT_NEAR(p.rotation, 90, 1e-4f);
    // Start colour and curve multiply: 0.5 * 0.5.
    EXPECT_NEAR(p.color.g, 0.25f, 1e-5f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-5f);
}

TEST(ParticleEmitterTest, TheSameSeedGivesTheSameEffect) {
    ParticleSettings s = LongLived();
    s.rateOverTime = 20;
    s.spread = 120;
    s.startSpeed = {1, 3};
    s.startSize = {0.1f, 0.4f};
    s.shapeRadius = 0.5f;
    // Runs a fresh emitter for half a second and flattens position and size into one list, so two
    // runs compare in a single check.
    auto positions = [&](uint32_t seed) {
        ParticleEmitter e(s, seed);
        e.Play({1, 2});
        for (int i = 0; i < 30; ++i)
            e.Simulate(1.0f / 60, {1, 2});
        std::vector<float> out;
        for (const auto& p : e.particles()) {
            out.insert(out.end(), {p.position.x, p.position.y, p.size});
        }
        return out;
    };
    // Exact equality is intended: the same seed must repeat the random spread, speed, size and
    // start point to the last bit.
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

}  // namespace
