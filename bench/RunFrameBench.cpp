#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/core/Lifecycle.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "game/GameComponents.h"
#include "game/GameScenes.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/foundation/SmartPool.h"
#include "game/play/Enermy.h"
#include "game/play/FieldOfView.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"
#include "game/play/objects/Object.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
/// Level objects on the street at once: cover, obstacles to jump and coin groups.
constexpr std::int32_t OBJECT_IDS[] = {200, 201, 202, 100, 101, 102, 103, 150, 11, 12, 13, 14};
/// The objects spread over the view and a little beyond it, world units ahead of the cat.
constexpr float SPREAD = 14.0f;

/// One frame (physics, updates, routines, tweens, animation and sound; no drawing) of a run on the
/// real street: the cat running, N level objects around it and the watcher sweeping with two cones. The
/// cat's collider is off so that nothing ends the run; every second the objects are put
/// back ahead of the cat.
void BM_RunFrame(benchmark::State& state) {
    const int objectCount = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.resources().SetRoot(TIPTOE_ASSETS_DIR);
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "tiptoe-run-bench";
    std::filesystem::create_directories(dataDir);
    engine::PreferenceStore store(dataDir);
    engine.SetPreferences(&store);
    engine::SystemsConfig config;
    config.assetsDir = TIPTOE_ASSETS_DIR;
    engine::EngineSystems systems(engine, config);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    game::RegisterScenes(engine.scenes());

    game::DataManager* data = game::DataManager::Instance();
    game::Level& level = *data->GetLevel(1, game::MapRegion::USA);
    level.object.clear();
    level.milestone.clear();
    level.totalDistance = 1e9f;
    level.enermyData = {{0, 1, -1}};
    engine.scenes().LoadScene(game::GAMEPLAY_SCENE);
    for (int i = 0; i < 2; ++i)
        engine.Frame(FRAME);

    game::GameplayController* run = game::GameplayController::Instance();
    // A second cone beside the watcher's own, as the busiest watchers have.
    game::Enermy* watcher = run->enermy.Get();
    engine::GameObject* firstCone = watcher->fovs[0]->gameObject();
    watcher->fovs.emplace_back(
        engine::Instantiate(*firstCone, firstCone->parent())->GetComponent<game::FieldOfView>());
    run->street.playerController->SetActiveCollider(false);
    run->street.playerController->SetAnimation("run", true);
    run->StartRun();
    std::vector<game::Object*> placed;
    for (int i = 0; i < objectCount; ++i) {
        std::int32_t id = OBJECT_IDS[i % std::size(OBJECT_IDS)];
        engine::GameObject* copy =
            game::SmartPool::Instance()->Spawn(data->GetObject(id), run->street.obTrf->gameObject());
        auto* object = copy->GetComponent<game::Object>();
        object->InitData(SPREAD * static_cast<float>(i) / objectCount);
        run->street.objects.emplace_back(object);
        placed.push_back(object);
    }
    auto putAhead = [&] {
        float at = run->DistanceTraveled();
        for (int i = 0; i < objectCount; ++i)
            placed[i]->InitData(at + SPREAD * static_cast<float>(i) / objectCount);
    };
    // Game logic only: the drawing of a headless run records every call and is not the game's.
    engine.RemoveSystem(&systems.render());
    for (int i = 0; i < 300; ++i) {
        engine.Frame(FRAME);
        if (i % 60 == 0) putAhead();
    }

    size_t before = bench::AllocationCount();
    int frame = 0;
    for (auto _ : state) {
        engine.Frame(FRAME);
        if (++frame % 60 == 0) putAhead();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    int cones = 0;
    for (auto& cone : watcher->fovs)
        cones += cone->gameObject()->activeInHierarchy();
    state.counters["cones"] = cones;
    engine.scenes().UnloadAll();
}
BENCHMARK(BM_RunFrame)->Arg(0)->Arg(30)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace
