/*
 * Checks how particle effects live through time: freezing with the time scale, staying behind or
 * following a moved object, and restarting after deactivation. The tests run whole frames and then
 * read the live particles straight from the system, oldest first, with no drawing involved.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleSystem.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

using ParticleSystemTest = testsupport::EngineFixture;

// Makes an effect that emits 30 particles a second. Their 10-second life outlasts every test here,
// so none dies and the count can only grow while time runs.
ParticleSystem* Sparkles(const char* name) {
    auto* fx = GameObject::Create(name)->AddComponent<ParticleSystem>();
    fx->settings().rateOverTime = 30;
    fx->settings().lifetime = {10, 10};
    return fx;
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesScaledEffectsOnly) {
    ParticleSystem* scaled = Sparkles("scaled");
    ParticleSystem* unscaled = Sparkles("unscaled");
    unscaled->useUnscaledTime = true;
    Frames(30);
    const size_t before = scaled->particleCount();
    ASSERT_GT(before, 0u);
    // The count alone would not show a frozen effect whose particles still drift, so a position is
    // kept as well.
    const float y = scaled->particles()[0].position.y;

    engine::Time::SetTimeScale(0);
    const size_t unscaledBefore = unscaled->particleCount();
    Frames(30);
    EXPECT_EQ(scaled->particleCount(), before);
    EXPECT_EQ(scaled->particles()[0].position.y, y);
    EXPECT_GT(unscaled->particleCount(), unscaledBefore);
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereTheyWereBornLocalOnesFollow) {
    // One particle a frame, standing still where it was born.
    ParticleSystem* world = Sparkles("world");
    world->settings().rateOverTime = 60;
    world->simulationSpace = engine::SimulationSpace::World;
    world->settings().startSpeed = {0, 0};
    ParticleSystem* local = Sparkles("local");
    local->settings().rateOverTime = 60;
    local->settings().startSpeed = {0, 0};
    Frames(10);
    // Ten frames of particles were born at x = 0; the one frame after the move adds a newest
    // particle born at x = 5.
    world->transform()->SetPosition({5, 0});
    local->transform()->SetPosition({5, 0});
    Frames(1);

    auto drawnX = [](ParticleSystem* fx) {
        // A stored position is in the effect's own simulation space, so it has to go through
        // SimulationToWorld before two effects can be compared.
        return fx->SimulationToWorld().Apply(fx->particles()[0].position).x;
    };
    EXPECT_FLOAT_EQ(drawnX(world), 0);
    EXPECT_FLOAT_EQ(drawnX(local), 5);
    EXPECT_FLOAT_EQ(world->SimulationToWorld().Apply(world->particles().back().position).x, 5);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReactivatingReplaysTheSameEffect) {
    ParticleSystem* fx = Sparkles("fx");
    fx->settings().spread = 180;
    fx->settings().startSpeed = {1, 2};
    Frames(20);
    // Direction and speed are spread at random, so finding the same particle at exactly the same
    // place later means that the random sequence restarted too.
    const engine::Vec2 first = fx->particles()[3].position;
    fx->gameObject()->SetActive(false);
    EXPECT_EQ(fx->particleCount(), 0u);
    fx->gameObject()->SetActive(true);
    Frames(20);
    EXPECT_EQ(fx->particles()[3].position, first);
}

}  // namespace
