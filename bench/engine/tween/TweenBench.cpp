#include <benchmark/benchmark.h>

#include "engine/core/Lifecycle.h"
#include "engine/tween/Tweens.h"

namespace {

// A busy screen: many objects bobbing forever, each frame one update of them all.
void BM_TweenFrame(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        engine::Transform* t = engine::GameObject::Create("bob")->transform();
        engine::Tweens::LocalMoveY(t, 1, 0.5f + 0.001f * i).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tweens::Scale(t, 1.2f, 0.3f).SetLoops(-1, engine::LoopType::Restart);
    }
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

}  // namespace
