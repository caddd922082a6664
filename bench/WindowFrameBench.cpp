/*
 * Measures the processor time of single frames of the whole game, drawn into a window, and reports
 * them by kind of screen. GameInWindow builds the game and lets a script drive it: its Play loop
 * alternates script commands and engine frames and hands each frame's time to a callback. TourAt
 * plays the tour at one window size, sorts those times into kinds and keeps them for the life of
 * the process. The benchmark therefore runs no game frames in its timed loop: it looks up the
 * stored times for its kind and size and publishes statistics of them.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/automation/ObjectPath.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptHost.h"
#include "app/automation/ScriptRunner.h"
#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/render/WindowRenderer.h"
#include "engine/services/DesktopAdsNetwork.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/FileNotifications.h"
#include "engine/services/FileRemoteConfig.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "game/GameComponents.h"
#include "game/GameScenes.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/Enermy.h"
#include "game/play/FieldOfView.h"
#include "game/play/GameplayController.h"

namespace {

// Play passes this one step to both the script runner and the engine, so script time and game time
// advance together.
constexpr double FRAME = 1.0 / 60.0;

/// Processor time of this thread: a frame's own cost, whatever else the machine runs.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The whole game in a window of SDL's dummy video driver: the same window renderer, drawing
/// in software into the window's own pixels (32-bit RGB, as a desktop window's are), with
/// nothing shown. A script drives it one fixed 1/60 s frame at a time, as it drives the app.
class GameInWindow final : public app::ScriptHost {
public:
    // The order matters: the folder is emptied and the preferences written before the store is
    // made on it, and the store, seed, clock and services are in place before the systems are
    // built and the first scene is loaded.
    GameInWindow(engine::SizeInt size, const std::string& recordJson)
        : folder_(std::filesystem::temp_directory_path() /
                  ("tiptoe-window-frame-bench-" + std::to_string(getpid()))),
          size_(size) {
        // The name holds only the process id, so a second game in this process, such as the one
        // for the next window size, gets the same folder and must not inherit the saved progress
        // of the first.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The record is stored as a string inside JSON, so RECORD ends up as
        // {"PlayerData":"{\"usaLevel\":3,\"gold\":500}"}. The temporary stream closes at the end
        // of the statement, so the file is complete before the store is created.
        std::ofstream(folder_ / "prefs.json") << "{\"PlayerData\":" << Quoted(recordJson) << "}";
        // SDL reads this hint when its video part starts, so it has to be set before EngineSystems
        // is asked for a window.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        store_ = std::make_unique<engine::PreferenceStore>(folder_);
        engine_ = std::make_unique<engine::Engine>();
        engine_->SetPreferences(store_.get());
        engine_->resources().SetRoot(TIPTOE_ASSETS_DIR);
        // A fixed seed and a fixed clock keep chance and the date from changing the tour between
        // runs.
        engine_->random().Seed(7);
        engine_->clock().Set(*engine::Clock::Parse("2026-01-01T12:00:00"));
        SetUpServices();
        engine::SystemsConfig config;
        config.display = engine::SystemsConfig::Display::Window;
        config.size = size;
        config.assetsDir = TIPTOE_ASSETS_DIR;
        systems_ = std::make_unique<engine::EngineSystems>(*engine_, config);
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        game::RegisterScenes(engine_->scenes());
        engine_->scenes().LoadScene(game::START_SCENE);
    }
    // Scenes are unloaded while the systems and the engine still exist, then the systems go before
    // the engine they were built on. The store is released last, as a member, because the engine
    // was given a plain pointer to it.
    ~GameInWindow() override {
        engine_->scenes().UnloadAll();
        systems_.reset();
        engine_.reset();
    }

    // Check this before calling PixelFormat, which uses the window without testing it.
    bool ok() const { return systems_->ok() && systems_->window(); }
    /// The pixel format the window's frames are drawn in.
    std::string PixelFormat() const {
        SDL_Surface* surface = SDL_GetWindowSurface(systems_->window()->window());
        return surface ? SDL_GetPixelFormatName(surface->format->format) : "?";
    }

    /// Runs `script` to its end; after each frame `onFrame` hears the script's last echo and
    /// the frame's processor time. False, with the reason in `failure`, when the script failed.
    template <class OnFrame>
    bool Play(const std::string& script, OnFrame&& onFrame, std::string& failure) {
        app::ParsedScript parsed = app::ParseScript(script);
        if (!parsed.error.empty()) {
            failure = parsed.error;
            return false;
        }
        std::ostringstream printed;
        // The runner prints echoes into `printed` and reaches the game through this object as its
        // ScriptHost.
        app::ScriptRunner runner(*engine_, *this, std::move(parsed.commands), printed, FRAME);
        std::string phase;
        // A quit request ends the loop as a success, even with commands left in the script.
        while (!engine_->quitRequested()) {
            const app::ScriptRunner::State state = runner.BeforeFrame();
            if (state == app::ScriptRunner::State::Failed) {
                failure = runner.failure();
                return false;
            }
            if (state == app::ScriptRunner::State::Finished) return true;
            // `printed` is never cleared, so the last line of the whole text is the current phase:
            // "home\n-\nstore\n" loses its final newline and gives "store". With a single line
            // find_last_of returns npos, and npos + 1 wraps to 0, which takes the whole text.
            std::string text = printed.str();
            if (!text.empty()) {
                while (!text.empty() && text.back() == '\n')
                    text.pop_back();
                phase = text.substr(text.find_last_of('\n') + 1);
            }
            // Only the engine's frame lies between the two clock readings. The script's commands,
            // the copying of its output and the callback's own work are left out.
            const double start = ThreadSeconds();
            engine_->Frame(FRAME);
            onFrame(phase, ThreadSeconds() - start);
        }
        return true;
    }

    // ScriptHost
    float screenWidth() const override { return static_cast<float>(size_.width); }
    float screenHeight() const override { return static_cast<float>(size_.height); }
    void SetPaused(bool paused) override { engine_->SetApplicationPaused(paused); }
    std::string Screenshot(const std::string& file) override { return systems_->Screenshot(file); }
    std::string RecordJson() override { return game::DataManager::Instance()->PlayerRecordText(); }
    // An empty string means the click was delivered; otherwise the text is the reason it was not.
    // A Button takes precedence, and another click handler is looked up only when the object has
    // none.
    std::string Click(engine::GameObject& object) override {
        auto* button = object.GetComponent<engine::Button>();
        auto* handler = button ? nullptr : object.GetComponent<engine::IPointerClickHandler>();
        if (!button && !handler) return "takes no click";
        if (button && !button->interactable()) return "not interactable";
        if (button) {
            button->Press();
        } else {
            handler->OnPointerClick(engine::PointerEventData{});
        }
        return "";
    }
    bool IsInteractable(engine::GameObject& object) override {
        auto* selectable = object.GetComponent<engine::Selectable>();
        return selectable && selectable->interactable();
    }
    bool TextOf(engine::GameObject&, std::string&) override { return false; }
    std::string ScreenShape() const override {
        return std::to_string(size_.width) + "x" + std::to_string(size_.height);
    }
    std::vector<std::string> LayoutFaults() override { return {}; }

private:
    // Escapes quotes and backslashes only, so the text passed in must hold no raw control
    // characters such as line breaks.
    static std::string Quoted(const std::string& json) {
        std::string out = "\"";
        for (char c : json) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"";
    }

    void SetUpServices() {
        engine::Services& services = engine_->services();
        services.analytics = std::make_unique<engine::FileAnalytics>(
            folder_ / engine::FileAnalytics::FILE_NAME, engine_->clock());
        engine::TestAdSettings ads;
        ads.mode = engine::TestAdSettings::Mode::Skip;
        services.ads = std::make_unique<engine::DesktopAdsNetwork>(ads);
        services.remoteConfig = std::make_unique<engine::FileRemoteConfig>(std::nullopt);
        services.social = std::make_unique<engine::LoggingSocialSdk>();
        services.notifications =
            std::make_unique<engine::FileNotifications>(folder_ / engine::FileNotifications::FILE_NAME);
        services.urlOpener = std::make_unique<engine::DesktopUrlOpener>(false);
    }

    // Declared first, so the capture starts before the other members are built and ends after they
    // are gone.
    engine::LogCapture quiet_;
    std::filesystem::path folder_;
    engine::SizeInt size_;
    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::EngineSystems> systems_;
};

/// The kinds of frame the tour shows, each timed on its own.
enum class Kind { Home, Store, CatHouse, Level, Scan, Win };

// The kind comes from a cast benchmark argument; a number outside the enum falls through to the
// empty name.
const char* NameOf(Kind kind) {
    switch (kind) {
        case Kind::Home:
            return "home";
        case Kind::Store:
            return "store";
        case Kind::CatHouse:
            return "cat_house";
        case Kind::Level:
            return "level";
        case Kind::Scan:
            return "scan";
        case Kind::Win:
            return "win";
    }
    return "";
}

/// A player on the third street of the USA: a real street with obstacles and scans.
constexpr const char* RECORD = R"({"usaLevel":3,"gold":500})";

/// Home, the store, home again, the cat house, then the level played by the bot to its win
/// panel. Each echo names the frames that follow it.
constexpr const char* TOUR =
    "wait-until homeScreenPanel/startBtn active 30\n"
    "wait 1\n"
    "echo home\n"
    "wait 3\n"
    "echo -\n"
    "click homeTabGroup/shopBtn\n"
    "echo store\n"
    "wait 3\n"
    "echo -\n"
    "click homeTabGroup/gameplayBtn\n"
    "wait 1\n"
    "click catHouseBtn\n"
    "echo cat_house\n"
    "wait 3\n"
    "echo -\n"
    "click homeTabGroup/gameplayBtn\n"
    "wait-until homeScreenPanel/startBtn active 10\n"
    "click homeScreenPanel/startBtn\n"
    "echo level\n"
    "bot win 120\n"
    "wait-until winPanel/claimBtn active 20\n"
    "wait 1\n";

// Called for frames of the level phase, so it allows for there being no controller or no watcher
// yet. One active cone is enough.
bool ConeShowing() {
    game::GameplayController* run = game::GameplayController::Instance();
    if (!run || !run->enermy) return false;
    return std::any_of(run->enermy->fovs.begin(), run->enermy->fovs.end(),
                       [](const auto& cone) { return cone && cone->gameObject()->activeInHierarchy(); });
}

// True after a win and after a loss alike, and false while no controller exists.
bool RunOver() {
    game::GameplayController* run = game::GameplayController::Instance();
    return run && (run->hasFinish() || run->hasLose());
}

struct Tour {
    std::map<Kind, std::vector<double>> frames;  ///< seconds of each frame, by kind
    std::string format;
    // Empty when the tour succeeded. A tour that failed midway can still hold frames, so readers
    // look here first.
    std::string failure;
};

/// The tour at `size`, run once per size and kept for every kind's benchmark.
const Tour& TourAt(engine::SizeInt size) {
    static std::map<std::pair<int, int>, Tour> tours;
    // The entry is made before the tour is played, so a failed tour is kept too and is not tried
    // again for the other kinds. References into a std::map survive later insertions, which keeps
    // the returned one valid when another size is added.
    auto [found, inserted] = tours.try_emplace({size.width, size.height});
    Tour& tour = found->second;
    if (!inserted) return tour;
    GameInWindow game(size, RECORD);
    if (!game.ok()) {
        tour.failure = "no window";
        return tour;
    }
    tour.format = game.PixelFormat();
    const std::map<std::string, Kind> named = {
        {"home", Kind::Home}, {"store", Kind::Store}, {"cat_house", Kind::CatHouse}, {"level", Kind::Level}};
    auto onFrame = [&](const std::string& phase, double seconds) {
        // The echo "-" has no entry here, so frames of screen changes and waits under it are
        // dropped.
        auto kind = named.find(phase);
        if (kind == named.end()) return;
        Kind k = kind->second;
        // Scan and Win have no echo of their own and are told apart by the game's state just after
        // the frame. The end of the run is tested first: a frame with a cone still showing after
        // the finish counts as Win, not Scan.
        if (k == Kind::Level) k = RunOver() ? Kind::Win : ConeShowing() ? Kind::Scan : Kind::Level;
        tour.frames[k].push_back(seconds);
    };
    // The result can be ignored because the reason for a failure is written to the tour itself.
    game.Play(TOUR, onFrame, tour.failure);
    return tour;
}

// Picks the nearest rank from a sorted copy, leaving the caller's order alone. With 181 values, q
// = 0.5 gives 0.5 * 180 + 0.5 = 90.5, cut to index 90, the middle one; q = 0.99 gives 178.7, so
// index 178. The list must not be empty, since size() - 1 would wrap around.
double Quantile(std::vector<double> sorted, double q) {
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5)];
}

/// The frames of one kind in a window of the size given, from the main thread's processor
/// time of each: the time shown is their median; p50, p99 and the longest in milliseconds.
void BM_WindowFrame(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const engine::SizeInt size{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
    // The first benchmark of a size plays the whole tour here, before the timed loop; the later
    // ones find it stored.
    const Tour& tour = TourAt(size);
    auto frames = tour.frames.find(kind);
    if (!tour.failure.empty() || frames == tour.frames.end() || frames->second.empty()) {
        state.SkipWithError(tour.failure.empty() ? "no frames of this kind" : tour.failure.c_str());
        for (auto _ : state) {
        }
        return;
    }
    const std::vector<double>& seconds = frames->second;
    const double median = Quantile(seconds, 0.5);
    // The loop only reports the stored median, in seconds, as the iteration's time.
    for (auto _ : state)
        state.SetIterationTime(median);
    state.SetLabel(std::string(NameOf(kind)) + " " + tour.format);
    state.counters["frames"] = static_cast<double>(seconds.size());
    state.counters["p50_ms"] = median * 1e3;
    state.counters["p99_ms"] = Quantile(seconds, 0.99) * 1e3;
    state.counters["longest_ms"] = *std::max_element(seconds.begin(), seconds.end()) * 1e3;
}

// Registers six kinds for each of two sizes, twelve benchmarks. The order of the three values must
// match the state.range indexes read in BM_WindowFrame and the names given to ArgNames.
void WindowFrameArgs(benchmark::internal::Benchmark* bench) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 2340}}) {
        for (Kind kind : {Kind::Home, Kind::Store, Kind::CatHouse, Kind::Level, Kind::Scan, Kind::Win})
            bench->Args({static_cast<int>(kind), width, height});
    }
}
// Manual time makes the benchmark show the median passed to SetIterationTime, and one iteration is
// enough because each further one would report the same number.
BENCHMARK(BM_WindowFrame)
    ->Apply(WindowFrameArgs)
    ->ArgNames({"kind", "w", "h"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
