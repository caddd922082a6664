#include "app/App.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "game/foundation/Scenes.h"

namespace app {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

constexpr double HEADLESS_FRAME = 1.0 / 60.0;

bool ShouldStop(engine::Engine& engine, const Options& options) {
    if (interrupted || engine.quitRequested()) return true;
    return options.frames && engine.timer().frameCount >= *options.frames;
}

/// Where the preference store lives: --data-dir, or the user's data folder.
std::optional<std::filesystem::path> DataFolder(const Options& options) {
    if (options.dataDir) return std::filesystem::path(*options.dataDir);
    return engine::PreferenceStore::DefaultFolder();
}

/// A headless wall clock moves with the frames, so a run is the same every time.
class HeadlessWallClock {
public:
    explicit HeadlessWallClock(engine::Clock& clock) : clock_(clock) {}
    void AfterFrame(double seconds) {
        carried_ += seconds;
        auto whole = static_cast<int64_t>(carried_ + 1e-9);
        if (whole > 0) {
            clock_.Advance(whole);
            carried_ -= static_cast<double>(whole);
        }
    }

private:
    engine::Clock& clock_;
    double carried_ = 0;
};

void SetUpClock(engine::Clock& clock, const Options& options) {
    if (!options.clock) return;
    engine::LocalTime start = *engine::Clock::Parse(*options.clock);
    if (options.headless) {
        clock.Set(start);
    } else {
        clock.Advance(engine::Clock::ToUnixSeconds(start) - clock.UnixSeconds());
    }
}

}  // namespace

int Run(const Options& options) {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    std::optional<std::filesystem::path> dataFolder = DataFolder(options);
    if (!dataFolder) {
        std::fprintf(stderr, "tiptoe: no folder for the player's data (use --data-dir)\n");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(*dataFolder, ec);
    engine::PreferenceStore preferences(*dataFolder);

    engine::Engine engine;
    engine.SetPreferences(&preferences);
    if (options.assetsDir) engine.resources().SetRoot(*options.assetsDir);
    if (options.seed) engine.random().Seed(*options.seed);
    SetUpClock(engine.clock(), options);
    if (options.headless && !options.clock) engine.clock().SetUnixSeconds(engine.clock().UnixSeconds());
    HeadlessWallClock headlessClock(engine.clock());

    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadScene(game::START_SCENE);

    using SteadyClock = std::chrono::steady_clock;
    auto last = SteadyClock::now();
    while (!ShouldStop(engine, options)) {
        if (options.headless) {
            engine.Frame(HEADLESS_FRAME);
            headlessClock.AfterFrame(HEADLESS_FRAME);
            continue;
        }
        auto now = SteadyClock::now();
        engine.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        auto budget = std::chrono::duration<double>(1.0 / std::max(1, engine.timer().targetFrameRate));
        std::this_thread::sleep_until(now + std::chrono::duration_cast<SteadyClock::duration>(budget));
    }
    engine.NotifyQuit();
    if (!preferences.Save()) return 1;
    return 0;
}

}  // namespace app
