#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "app/demo/Demos.h"
#include "app/demo/EngineDemo.h"
#include "engine/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Resources.h"

namespace {

/// One whole frame of the engine demo drawn in software at 540 x 960: the cone's 101 ray
/// casts, the skeletons, both particle effects, the interface and the offscreen draw.
void BM_EngineDemoFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    engine.resources().SetRoot(TIPTOE_ASSETS_DIR);
    engine::SystemsConfig config;
    config.display = engine::SystemsConfig::Display::Offscreen;
    config.assetsDir = TIPTOE_ASSETS_DIR;
    engine::EngineSystems systems(engine, config);
    app::RegisterDemoScenes(engine.scenes());
    engine.scenes().LoadScene(app::ENGINE_DEMO);
    for (int i = 0; i < 120; ++i)
        engine.Frame(1.0 / 60.0);  // effects at full size, art uploaded

    size_t before = bench::AllocationCount();
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EngineDemoFrame)->Unit(benchmark::kMillisecond);

}  // namespace
