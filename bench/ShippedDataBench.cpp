/*
 * Times the first request for the game's data on a new engine, with the making and destroying of
 * that engine and its store kept off the clock.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "game/GameComponents.h"
#include "game/data/DataManager.h"

namespace {

/// Start-up as the game does it: the record from the store, then every shipped table.
void BM_LoadShippedCatalogueAndRecord(benchmark::State& state) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "tiptoe-bench-data";
    std::filesystem::create_directories(data);
    game::RegisterGameComponents();
    for (auto _ : state) {
        state.PauseTiming();
        // Both are new on each pass, so no engine carries loaded data over from the pass before.
        auto store = std::make_unique<engine::PreferenceStore>(data);
        auto engine = std::make_unique<engine::Engine>();
        engine->resources().SetRoot(TIPTOE_ASSETS_DIR);
        engine->SetPreferences(store.get());
        state.ResumeTiming();
        benchmark::DoNotOptimize(game::DataManager::Instance());
        state.PauseTiming();
        // The engine goes first because it was given a plain pointer to the store.
        engine.reset();
        store.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LoadShippedCatalogueAndRecord)->Unit(benchmark::kMillisecond);

}  // namespace
