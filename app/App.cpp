#include "app/App.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Scenes.h"

namespace app {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

bool ShouldStop(engine::Engine& engine, const Options& options) {
    if (interrupted || engine.quitRequested()) return true;
    return options.frames && engine.timer().frameCount >= *options.frames;
}

}  // namespace

int Run(const Options& options) {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    engine::Engine engine;
    game::RegisterScenes(engine.scenes());
    engine.scenes().LoadScene(game::START_SCENE);
    constexpr double HEADLESS_FRAME = 1.0 / 60.0;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!ShouldStop(engine, options)) {
        if (options.headless) {
            engine.Frame(HEADLESS_FRAME);
            continue;
        }
        auto now = Clock::now();
        engine.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        auto frameBudget = std::chrono::duration<double>(1.0 / std::max(1, engine.timer().targetFrameRate));
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameBudget));
    }
    engine.NotifyQuit();
    return 0;
}

}  // namespace app
