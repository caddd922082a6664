#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

extern "C" char** environ;

struct ProcessRun {
    double seconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

/// Runs the game binary headless with a script, quiet, and waits for it: on a fresh install, or
/// on the player's record and reminders of the runs before.
ProcessRun RunGame(const std::string& scriptText, bool freshInstall = true) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tiptoe-process-bench";
    if (freshInstall) std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string script = (folder / "script.txt").string();
    std::ofstream(script) << scriptText;
    const std::string binary = std::string(TIPTOE_BINARY_DIR) + "/app/tiptoe";
    const std::string data = (folder / "data").string();
    // Adverts close at once: the figures are the game's, not a test advert's seconds.
    std::vector<std::string> args = {binary,   "--headless", "--ads",  "skip",   "--seed", "7",
                                     "--clock", "2026-01-01T12:00:00", "--data-dir", data, "--script", script};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void Report(benchmark::State& state, const std::string& script, bool freshInstall = true) {
    if (!freshInstall) RunGame(script);
    double peak = 0;
    for (auto _ : state) {
        ProcessRun run = RunGame(script, freshInstall);
        if (!run.ok) state.SkipWithError("the game failed");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}

/// The game from its start to the home screen's start button, headless: the loading
/// scene's frames as fast as they go, then straight out.
void BM_StartUpToHomeScreen(benchmark::State& state) {
    Report(state, "wait-until homeScreenPanel/startBtn active 30\nquit\n");
}
BENCHMARK(BM_StartUpToHomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The same for a player coming back the same day: a record that is already on disk as it
/// stands need not be written again.
void BM_StartUpToHomeScreenReturning(benchmark::State& state) {
    Report(state, "wait-until homeScreenPanel/startBtn active 30\nquit\n", false);
}
BENCHMARK(BM_StartUpToHomeScreenReturning)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A headless run of the first level: start-up, the home screen, ten seconds of the
/// street. Its figure is the peak memory of the process.
void BM_HeadlessLevelRun(benchmark::State& state) {
    Report(state, "wait-until homeScreenPanel/startBtn active 30\nclick homeScreenPanel/startBtn\nwait 10\nquit\n");
}
BENCHMARK(BM_HeadlessLevelRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
