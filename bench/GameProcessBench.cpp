#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

extern "C" char** environ;

/// A line the game printed (its output and its log share one pipe) and the seconds since
/// launch at which it arrived.
struct PrintedLine {
    double seconds = 0;
    std::string text;
};

struct ProcessRun {
    std::vector<PrintedLine> lines;
    /// From launch to the end of the process.
    double seconds = 0;
    double peakMegabytes = 0;
    bool ok = false;

    /// When `text` first arrived as a line of its own.
    std::optional<double> At(std::string_view text) const {
        for (const PrintedLine& line : lines) {
            if (line.text == text) return line.seconds;
        }
        return std::nullopt;
    }
};

/// Reads the pipe to its end, stamping each line as it arrives.
void ReadLines(int fd, std::chrono::steady_clock::time_point start, std::vector<PrintedLine>& lines) {
    std::string pending;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            lines.push_back({now, pending.substr(0, end)});
        }
    }
}

/// Runs the game binary with a script and waits for it: headless or in a window (muted), on
/// a fresh install or on the player's record and reminders of the runs before.
ProcessRun RunGame(const std::string& scriptText, bool freshInstall = true, bool headless = true) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tiptoe-process-bench";
    if (freshInstall) std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string script = (folder / "script.txt").string();
    std::ofstream(script) << scriptText;
    const std::string binary = std::string(TIPTOE_BINARY_DIR) + "/app/tiptoe";
    const std::string data = (folder / "data").string();
    // Adverts close at once: the figures are the game's, not a test advert's seconds.
    std::vector<std::string> args = {
        binary,       "--ads", "skip",     "--seed", "7", "--clock", "2026-01-01T12:00:00",
        "--data-dir", data,    "--script", script};
    args.push_back(headless ? "--headless" : "--mute");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    ProcessRun run;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    close(pipeFds[1]);
    if (spawned) {
        ReadLines(pipeFds[0], start, run.lines);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(pipeFds[0]);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

double Min(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

void ReportPeakMemory(benchmark::State& state, const std::string& script, bool headless = true) {
    double peak = 0;
    for (auto _ : state) {
        ProcessRun run = RunGame(script, true, headless);
        if (!run.ok) state.SkipWithError("the game failed");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}

/// Marks the script prints as it runs: the loading scene's first frame is over (it read the
/// content and drew the bar at its start), and the home screen is up.
constexpr const char* BAR_SHOWN = "bar shown";
constexpr const char* HOME_SHOWN = "home shown";
/// The log line of the loading scene once its bar is full, just before the home screen is made.
constexpr const char* BAR_FULL = "[info] Loading done";

const std::string START_UP_SCRIPT =
    std::string("wait-until Canvas/loadingScenceBar active\nframes 1\necho ") + BAR_SHOWN +
    "\nwait-until homeScreenPanel/startBtn active 30\necho " + HOME_SHOWN + "\nquit\n";

/// The figures of a start-up, in milliseconds:
/// - the time (`to_home`): from launch to the home screen shown, less the loading bar's own
///   frames, that is less the frames from the one after the loading scene's first to the one
///   whose bar is full. The bar's wait is the design's (six seconds of game time on a phone);
///   what the first frame reads and what is made after the bar counts in full;
/// - `bar_ms`: the bar's own frames left out of it (headless, as fast as they go);
/// - `process_ms`: the whole process, from launch to exit, the bar and the quit (the record's
///   last save, tearing the scenes down) included;
/// - `peak_MB`: the largest peak memory of a run.
void ReportStartUp(benchmark::State& state, bool freshInstall) {
    if (!freshInstall) RunGame(START_UP_SCRIPT);
    double bar = 0, process = 0, peak = 0;
    for (auto _ : state) {
        ProcessRun run = RunGame(START_UP_SCRIPT, freshInstall);
        std::optional<double> shown = run.At(BAR_SHOWN), full = run.At(BAR_FULL), home = run.At(HOME_SHOWN);
        if (!run.ok || !shown || !full || !home || *full < *shown || *home < *full) {
            state.SkipWithError("the game failed or printed no marks of its start-up");
            break;
        }
        state.SetIterationTime(*home - (*full - *shown));
        bar += *full - *shown;
        process += run.seconds;
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["bar_ms"] = benchmark::Counter(bar * 1000, benchmark::Counter::kAvgIterations);
    state.counters["process_ms"] = benchmark::Counter(process * 1000, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = peak;
}

/// The game from its start to the home screen, headless, on a fresh install.
void BM_StartUpToHomeScreen(benchmark::State& state) {
    ReportStartUp(state, true);
}
BENCHMARK(BM_StartUpToHomeScreen)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Min);

/// The same for a player coming back the same day: a record that is already on disk as it
/// stands need not be written again.
void BM_StartUpToHomeScreenReturning(benchmark::State& state) {
    ReportStartUp(state, false);
}
BENCHMARK(BM_StartUpToHomeScreenReturning)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Min);

const std::string LEVEL_RUN_SCRIPT =
    "wait-until homeScreenPanel/startBtn active 30\nclick homeScreenPanel/startBtn\nwait 10\nquit\n";

/// A headless run of the first level: start-up, the home screen, ten seconds of the
/// street. Its figure is the peak memory of the process.
void BM_HeadlessLevelRun(benchmark::State& state) {
    ReportPeakMemory(state, LEVEL_RUN_SCRIPT);
}
BENCHMARK(BM_HeadlessLevelRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

/// The same run in a window, as a player sees it (in real time, so about 17 s a run): needs a
/// display, such as Xvfb's (`xvfb-run build/default/bench/tiptoe_bench`).
void BM_WindowLevelRun(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    ReportPeakMemory(state, LEVEL_RUN_SCRIPT, false);
}
BENCHMARK(BM_WindowLevelRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
