#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Lifecycle.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"

namespace {

/// A behaviour with a little work in each callback, like a level object's.
struct Mover : engine::Behaviour {
    float speed = 1;
    void FixedUpdate() override { transform()->Translate({-speed * engine::Time::deltaTime(), 0, 0}); }
    void Update() override { speed += 0.0001f; }
};

engine::Routine Ticker(Mover* m) {
    for (;;) {
        co_await engine::NextFrame{};
        m->speed *= 0.9999f;
        co_await engine::WaitForSeconds{0.05f};
    }
}

/// The core's cost per frame with 2,000 active behaviours, 200 running routines and 200
/// running tweens.
void BM_CoreFrame(benchmark::State& state) {
    engine::Engine engine;
    std::vector<Mover*> movers;
    for (int i = 0; i < 2000; ++i) {
        auto* go = engine::GameObject::Create("mover");
        movers.push_back(go->AddComponent<Mover>());
    }
    for (int i = 0; i < 200; ++i) {
        movers[i]->StartRoutine(Ticker(movers[i]));
        engine::Tweens::LocalMoveY(movers[i]->transform(), 1, 0.5f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60.0);  // reach steady state

    size_t before = bench::AllocationCount();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
