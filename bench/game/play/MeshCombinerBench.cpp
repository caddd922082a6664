#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/MeshCombiner.h"

namespace {

// A night sky: N four-pointed stars (9 corners, 8 triangles each) merged into one mesh, as
// every frame does. Once the merged mesh has its size, a frame should allocate nothing.
void BM_MergeStars(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* sky = engine::GameObject::Create("sky");
    sky->AddComponent<engine::MeshRenderer>();
    for (int i = 0; i < state.range(0); ++i) {
        auto* star = engine::GameObject::Create("star", sky)->AddComponent<engine::MeshRenderer>();
        star->transform()->SetLocalPosition({0.3f * static_cast<float>(i), 10, 0});
        star->vertices.resize(9);
        for (int k = 0; k < 8; ++k)
            star->AddTriangle(0, 1 + k, 1 + (k + 1) % 8);
    }
    auto* combiner = sky->AddComponent<game::MeshCombiner>();
    combiner->CombineMeshes();
    size_t before = bench::AllocationCount();
    for (auto _ : state)
        combiner->CombineMeshes();
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeStars)->Arg(14)->Arg(200);

}  // namespace
