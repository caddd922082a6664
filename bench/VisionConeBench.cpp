#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "game/play/FieldOfView.h"
#include "game/play/PhysicsLayers.h"

namespace {

/// One vision cone's frame: 101 rays from 9.7 units above the street, through a street of
/// cover pieces on its layers and pickups beside them on another, and the rebuild of its
/// mesh. Nothing is seen, so only the rays and the mesh are timed.
void BM_VisionCone(benchmark::State& state) {
    engine::Engine engine;
    engine::Physics physics;
    engine.AddSystem(&physics);
    for (int i = 0; i < 30; ++i) {
        for (int layer : {game::PhysicsLayers::COVER, game::PhysicsLayers::PICKUP}) {
            engine::GameObject* object = engine::GameObject::Create("piece");
            object->transform()->SetPosition(
                {-8.0f + i * 0.6f, layer == game::PhysicsLayers::COVER ? 0.85f : 2.5f});
            auto* box = object->AddComponent<engine::BoxCollider2D>();
            box->size = {0.4f, 1.7f};
            box->layer = layer;
        }
    }
    auto* cone = engine::GameObject::Create("cone")->AddComponent<game::FieldOfView>();
    cone->layerMask = game::PhysicsLayers::VISION_MASK;
    cone->fov = 50;
    cone->SetOrigin({-0.4f, 9.74f, 0}, false);
    cone->SetStartAngle(-65);
    cone->SetViewDistance(12);
    engine.Frame(engine::FrameTimer::FIXED_DELTA_TIME);

    size_t before = bench::AllocationCount();
    for (auto _ : state)
        cone->Rebuild();
    state.counters["allocs_per_rebuild"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    engine.RemoveSystem(&physics);
}
BENCHMARK(BM_VisionCone)->Unit(benchmark::kMicrosecond);

}  // namespace
