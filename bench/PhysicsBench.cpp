#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Lifecycle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int COLLIDERS = 50;
constexpr int RAYS_PER_CONE = 101;

/// A fixed street: 50 boxes and circles on three layers below two eyes, spread the way
/// a level places cover, birds and the cat, from a fixed seed so every run is the same.
class Street {
public:
    Street() {
        engine.AddSystem(&physics);
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < COLLIDERS; ++i) {
            GameObject* o = GameObject::Create("thing");
            o->transform()->SetPosition({next() * 12 - 6, next() * 5 - 3});
            engine::Collider2D* c;
            if (i % 2 == 0) {
                auto* box = o->AddComponent<engine::BoxCollider2D>();
                box->size = {0.3f + next(), 0.3f + next()};
                c = box;
            } else {
                auto* circle = o->AddComponent<engine::CircleCollider2D>();
                circle->radius = 0.2f + next() * 0.4f;
                c = circle;
            }
            c->layer = i % 3;
            c->isTrigger = i % 4 == 0;
        }
        engine.Frame(engine::FrameTimer::FIXED_DELTA_TIME);
    }
    ~Street() { engine.RemoveSystem(&physics); }

    engine::Engine engine;
    engine::Physics physics;
};

/// One cone as the watcher casts it: rays fanned clockwise from `startAngle`.
void CastCone(engine::Physics& physics, Vec2 origin, float startAngle, float fov, float viewDistance) {
    float angle = startAngle;
    for (int i = 0; i < RAYS_PER_CONE; ++i) {
        float rad = angle * engine::math::DEG_TO_RAD;
        auto hit = physics.Raycast(origin, {std::cos(rad), std::sin(rad)}, viewDistance, 0b111);
        benchmark::DoNotOptimize(hit);
        angle -= fov / (RAYS_PER_CONE - 1);
    }
}

/// The per-frame vision work: the first query's pose sync, then two cones of 101 rays.
void BM_TwoVisionCones(benchmark::State& state) {
    Street street;
    for (auto _ : state) {
        street.physics.SyncTransforms();
        CastCone(street.physics, {1.685f, 4.54f}, -20, 90, 9);
        CastCone(street.physics, {-1.685f, 4.54f}, -110, 90, 9);
    }
    state.SetLabel("202 rays, 50 colliders, per frame");
}
BENCHMARK(BM_TwoVisionCones)->Unit(benchmark::kMicrosecond);

/// One physics step with every collider scrolled, as the street moves each step.
void BM_PhysicsStepScrolling(benchmark::State& state) {
    Street street;
    engine::Scene* scene = street.engine.scenes().activeScene();
    for (auto _ : state) {
        for (size_t i = 0; i < scene->rootCount(); ++i) {
            engine::Transform* t = scene->GetRoot(i)->transform();
            engine::Vec3 p = t->position();
            t->SetPosition({p.x < -6 ? p.x + 12 : p.x - 0.05f, p.y});
        }
        street.physics.FixedStep();
    }
    state.SetLabel("50 colliders, per step");
}
BENCHMARK(BM_PhysicsStepScrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
