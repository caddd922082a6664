#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/check/LevelBot.h"
#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "game/GameComponents.h"
#include "game/GameScenes.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/GameplayController.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int LEVEL = 5;

/// Takes every draw call and does nothing with it: what is left of drawing is its
/// preparation (sorting, layout, vertices), not the pixels.
class DiscardingRenderer final : public engine::Renderer {
public:
    engine::SizeInt OutputSize() const override { return {540, 960}; }
    void BeginFrame(engine::Color) override {}
    void DrawTriangles(const engine::Texture*, std::span<const engine::Vertex> vertices,
                       std::span<const int>) override {
        benchmark::DoNotOptimize(vertices.data());
    }
    void SetClipRect(const engine::RectInt*) override {}
    void Present() override {}
    bool ReadPixels(engine::PixelBuffer&) override { return false; }
};

/// Processor time of this thread: a frame's own cost, whatever else the machine runs.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A game on a level of a region's street, set up as the level checker sets one up.
class Level {
public:
    /// `renderer`, when given, draws the setup's frames too, as a window does: the texts a
    /// level shows are made while it is set up, not on its first timed frame.
    explicit Level(std::shared_ptr<engine::SpriteLibrary> sprites = nullptr,
                   game::MapRegion region = game::MapRegion::USA, engine::Renderer* renderer = nullptr)
        : store_(std::filesystem::temp_directory_path() / "tiptoe-level-bench") {
        engine_.resources().SetRoot(TIPTOE_ASSETS_DIR);
        engine_.random().Seed(1);
        engine_.SetPreferences(&store_);
        engine::SystemsConfig config;
        config.assetsDir = TIPTOE_ASSETS_DIR;
        config.sprites = std::move(sprites);
        systems_.emplace(engine_, config);
        if (renderer) systems_->render().SetRenderer(renderer);
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        game::RegisterScenes(engine_.scenes());
        game::DataManager* data = game::DataManager::Instance();
        for (game::MapRegion each : game::MAP_REGIONS) data->MovePlayerTo(each, LEVEL);
        data->MovePlayerTo(region, LEVEL);
        engine_.scenes().LoadScene(game::GAMEPLAY_SCENE);
        engine_.Frame(FRAME);
        engine_.Frame(FRAME);
    }
    ~Level() {
        engine_.scenes().UnloadAll();
        engine_.Frame(FRAME);
    }

    void Start() {
        game::GameplayController* run = game::GameplayController::Instance();
        run->StartRun();
        bot_.emplace(engine_);
    }
    /// One frame of the run; false once it has ended.
    bool Frame() {
        bot_->Step();
        engine_.Frame(FRAME);
        game::GameplayController* run = game::GameplayController::Instance();
        return !run->hasFinish() && !run->hasLose();
    }
    engine::EngineSystems& systems() { return *systems_; }

private:
    engine::LogCapture quiet_;
    engine::Engine engine_;
    engine::PreferenceStore store_;
    std::optional<engine::EngineSystems> systems_;
    std::optional<app::LevelBot> bot_;
};

/// A whole frame of a real level of a region (0 USA, 1 France, 2 Japan) played by the level
/// bot: physics, cones, every update, animation, and the drawing's preparation (world and
/// canvases) into a renderer that draws no pixels. "longest_frame_us" is the processor time
/// of the slowest frame of all the runs.
void BM_LevelFrame(benchmark::State& state) {
    const auto region = static_cast<game::MapRegion>(state.range(0));
    std::unique_ptr<Level> level;
    DiscardingRenderer discard;
    // Each new run shows the images decoded for the first: only the frames are measured.
    auto sprites = std::make_shared<engine::SpriteLibrary>(TIPTOE_ASSETS_DIR);
    auto begin = [&] {
        level.reset();
        level = std::make_unique<Level>(sprites, region, &discard);
        level->Start();
    };
    begin();
    double longest = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        bool running = level->Frame();
        longest = std::max(longest, ThreadSeconds() - start);
        if (running) continue;
        state.PauseTiming();
        begin();
        state.ResumeTiming();
    }
    state.counters["longest_frame_us"] = longest * 1e6;
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

/// Setting a level up, from a new game to its street shown (two frames), as the level
/// checker does for every level: with fresh images (0) or the ones the level before decoded (1).
void BM_LevelSetup(benchmark::State& state) {
    std::shared_ptr<engine::SpriteLibrary> kept;
    if (state.range(0) == 1) {
        kept = std::make_shared<engine::SpriteLibrary>(TIPTOE_ASSETS_DIR);
        Level warmUp(kept);
    }
    for (auto _ : state) Level level(kept);
}
BENCHMARK(BM_LevelSetup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
