#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

extern "C" char** environ;

/// A line the game printed (its output and its log share one pipe) and the seconds since
/// launch at which it arrived.
struct PrintedLine {
    double seconds = 0;
    std::string text;
    /// The game's processor time so far when the line arrived.
    double cpuSeconds = 0;
};

struct ProcessRun {
    std::vector<PrintedLine> lines;
    /// From launch to the end of the process.
    double seconds = 0;
    /// The game's own peak memory (VmHWM), not counting what it was started from.
    double peakMegabytes = 0;
    /// Processor time of the game, user and system, on every thread.
    double cpuSeconds = 0;
    bool ok = false;

    /// The line `text` when it first arrived as a line of its own.
    const PrintedLine* Line(std::string_view text) const {
        for (const PrintedLine& line : lines) {
            if (line.text == text) return &line;
        }
        return nullptr;
    }
    /// When `text` first arrived as a line of its own.
    std::optional<double> At(std::string_view text) const {
        const PrintedLine* line = Line(text);
        return line ? std::optional<double>(line->seconds) : std::nullopt;
    }
};

/// Processor time a running process has taken so far, user and system.
double CpuSecondsOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which is in parentheses and may hold spaces.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Reads the pipe to its end, stamping each line as it arrives.
void ReadLines(int fd, pid_t pid, std::chrono::steady_clock::time_point start,
               std::vector<PrintedLine>& lines) {
    std::string pending;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = CpuSecondsOf(pid);
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            lines.push_back({now, pending.substr(0, end), cpu});
        }
    }
}

/// The high-water mark of the resident memory of a running process, in megabytes; 0 once it
/// has exited. Read from the process itself: the rusage of a spawned child also counts the
/// memory of the process that spawned it.
double PeakMegabytesOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

/// Keeps the largest peak memory of a process while it runs, looking every few milliseconds.
class PeakWatch {
public:
    explicit PeakWatch(pid_t pid)
        : thread_([this, pid] {
              while (!stop_) {
                  peak_ = std::max(peak_.load(), PeakMegabytesOf(pid));
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    /// Stops watching; the process must not have been reaped yet.
    double Stop() {
        stop_ = true;
        thread_.join();
        return peak_;
    }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<double> peak_ = 0;
    std::thread thread_;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

/// How the game is run besides its script.
struct Launch {
    bool freshInstall = true;  ///< else on the player's record and reminders of the runs before
    bool headless = true;      ///< else in a window, muted
    std::string record;        ///< the player record to start from (JSON), on a fresh install
    std::vector<std::string> args;
};

/// Runs the game binary with a script and waits for it.
ProcessRun RunGame(const std::string& scriptText, const Launch& launch = {}) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tiptoe-process-bench-" + std::to_string(getpid()));
    if (launch.freshInstall) std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    const std::string script = (folder / "script.txt").string();
    std::ofstream(script) << scriptText;
    const std::string binary = std::string(TIPTOE_BINARY_DIR) + "/app/tiptoe";
    const std::string data = (folder / "data").string();
    if (!launch.record.empty()) {
        std::string quoted;
        for (char c : launch.record) {
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        std::ofstream(folder / "data" / "prefs.json") << "{\"PlayerData\":\"" << quoted << "\"}";
    }
    // Adverts close at once: the figures are the game's, not a test advert's seconds.
    std::vector<std::string> args = {
        binary,       "--ads", "skip",     "--seed", "7", "--clock", "2026-01-01T12:00:00",
        "--data-dir", data,    "--script", script};
    args.push_back(launch.headless ? "--headless" : "--mute");
    args.insert(args.end(), launch.args.begin(), launch.args.end());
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
        PeakWatch peak(pid);
        ReadLines(pipeFds[0], pid, start, run.lines);
        // Waited for without reaping, so the pid stays the game's while the watch ends.
        siginfo_t exited{};
        waitid(P_PID, static_cast<id_t>(pid), &exited, WEXITED | WNOWAIT);
        run.peakMegabytes = peak.Stop();
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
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
        Launch launch;
        launch.headless = headless;
        ProcessRun run = RunGame(script, launch);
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
        Launch launch;
        launch.freshInstall = freshInstall;
        ProcessRun run = RunGame(START_UP_SCRIPT, launch);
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

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display to open a window on");
    return false;
}

/// A player on the third street of the USA, a real street with obstacles and scans.
constexpr const char* TOUR_RECORD = R"({"usaLevel":3,"gold":500})";
constexpr const char* TOUR_START = "tour start";

Launch InWindow() {
    Launch launch;
    launch.headless = false;
    launch.record = TOUR_RECORD;
    return launch;
}
constexpr const char* TOUR_END = "tour end";

/// Home, the store, the collection, the cat house, the level won, home again.
const std::string WINDOW_TOUR_SCRIPT = std::string("wait-until homeScreenPanel/startBtn active 30\necho ") +
                                       TOUR_START +
                                       "\nwait 3\n"
                                       "click homeTabGroup/shopBtn\nwait 3\n"
                                       "click homeTabGroup/skinBtn\nwait 3\n"
                                       "click homeTabGroup/gameplayBtn\nwait 1\n"
                                       "click catHouseBtn\nwait 3\n"
                                       "click homeTabGroup/gameplayBtn\n"
                                       "wait-until homeScreenPanel/startBtn active 10\n"
                                       "click homeScreenPanel/startBtn\n"
                                       "bot win 120\n"
                                       "wait-until winPanel/claimBtn active 20\nwait 1\n"
                                       "click winPanel/claimBtn\n"
                                       "wait-until homeScreenPanel/startBtn active 20\nwait 3\necho " +
                                       TOUR_END + "\nquit\n";

std::vector<double> ReadFrameTimes(const std::filesystem::path& file) {
    std::vector<double> frames;
    std::ifstream in(file);
    for (double ms; in >> ms;)
        frames.push_back(ms);
    return frames;
}

double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

/// Processor seconds the game takes for each minute between two of its printed lines.
double CpuSecondsPerMinute(const PrintedLine& from, const PrintedLine& to) {
    const double seconds = to.seconds - from.seconds;
    return seconds > 0 ? (to.cpuSeconds - from.cpuSeconds) / seconds * 60 : 0;
}

/// The tour of the screens in a window of the size given, in real time (about 80 s), as a
/// player sees it; needs a display, such as Xvfb's. Its figures: the frames' work (p50, p99,
/// the longest, and how many took longer than a 60 Hz frame), the processor seconds the game
/// takes a minute from the home screen's first frame to the tour's end, and its peak memory.
void BM_WindowTour(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    const std::filesystem::path times =
        std::filesystem::temp_directory_path() / ("tiptoe-tour-frames-" + std::to_string(getpid()) + ".txt");
    std::vector<double> frames;
    double peak = 0, cpuPerMinute = 0;
    for (auto _ : state) {
        Launch launch = InWindow();
        launch.args = {"--size", size, "--frame-times", times.string()};
        ProcessRun run = RunGame(WINDOW_TOUR_SCRIPT, launch);
        const PrintedLine *from = run.Line(TOUR_START), *to = run.Line(TOUR_END);
        if (!run.ok || !from || !to) {
            state.SkipWithError("the game failed or printed no marks of its tour");
            break;
        }
        state.SetIterationTime(run.seconds);
        frames = ReadFrameTimes(times);
        peak = std::max(peak, run.peakMegabytes);
        cpuPerMinute = CpuSecondsPerMinute(*from, *to);
    }
    state.counters["frame_p50_ms"] = Percentile(frames, 0.5);
    state.counters["frame_p99_ms"] = Percentile(frames, 0.99);
    state.counters["longest_ms"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    state.counters["over_16.7ms"] = static_cast<double>(
        std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 1000.0 / 60; }));
    state.counters["cpu_s_per_min"] = cpuPerMinute;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_WindowTour)
    ->Args({540, 960})
    ->Args({1080, 2340})
    ->ArgNames({"w", "h"})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

/// A screen left alone, or a level played, for what a minute of it costs.
struct Sitting {
    const char* name;
    const char* open;  ///< the script that opens it from the home screen
};
constexpr Sitting SITTINGS[] = {
    {"home", ""},
    {"store", "click homeTabGroup/shopBtn\n"},
    {"collection", "click homeTabGroup/skinBtn\n"},
    {"cat_house", "click catHouseBtn\n"},
    {"level", "click homeScreenPanel/startBtn\n"},
};
constexpr double SITTING_SECONDS = 15;

/// The processor seconds a minute of one screen costs in a 540 x 960 window, measured over
/// 15 s of it once it is open, or over the whole level played by the bot; needs a display.
void BM_WindowMinute(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    const Sitting& sitting = SITTINGS[state.range(0)];
    const bool level = std::string_view(sitting.name) == "level";
    const std::string script = std::string("wait-until homeScreenPanel/startBtn active 30\nwait 1\n") +
                               sitting.open + (level ? "" : "wait 2\n") + "echo sit\n" +
                               (level ? "bot win 120" : "wait " + std::to_string(SITTING_SECONDS)) +
                               "\necho stood\nquit\n";
    double cpuPerMinute = 0;
    for (auto _ : state) {
        ProcessRun run = RunGame(script, InWindow());
        const PrintedLine *from = run.Line("sit"), *to = run.Line("stood");
        if (!from || !to) {
            state.SkipWithError("the game failed or printed no marks");
            break;
        }
        state.SetIterationTime(run.seconds);
        cpuPerMinute = CpuSecondsPerMinute(*from, *to);
    }
    state.SetLabel(sitting.name);
    state.counters["cpu_s_per_min"] = cpuPerMinute;
}
BENCHMARK(BM_WindowMinute)
    ->DenseRange(0, static_cast<int>(std::size(SITTINGS)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
