/*
 * Carries one run from the parsed options to an exit status. Run reads the script if there is one,
 * Start opens the data folder and builds the engine, services and systems on it, and the main loop
 * then calls Step until the run is over and Finish once after it. Input, clock moves, screen
 * changes, clicks and pauses pass through Note, which stamps them with the frame about to run, so
 * a recorded run can be played back from its file. The stages depend on their order: the store
 * comes before the engine that points to it, the clock before the services and the replay header,
 * and Shutdown takes things down in an order of its own.
 */
#include "app/Application.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <thread>

#include "app/SdlEventPump.h"
#include "app/automation/LayoutCheck.h"
#include "app/automation/ObjectPath.h"
#include "app/automation/ScriptRunner.h"
#include "app/demo/Demos.h"
#include "app/replay/ContentHash.h"
#include "app/replay/ReplayFeed.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/TimeZone.h"
#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/FileWrite.h"
#include "engine/platform/Fnv1a.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/PageSafeArea.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Threads.h"
#include "engine/render/FrameOverlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowRenderer.h"
#include "engine/services/DesktopAdsNetwork.h"
#include "engine/services/DesktopUrlOpener.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/FileNotifications.h"
#include "engine/services/FileRemoteConfig.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"
#include "game/GameScenes.h"
#include "game/data/DataManager.h"
#include "game/foundation/BrokenContent.h"
#include "game/foundation/Scenes.h"
#include "game/ui/GameplayUi.h"
#include "game/ui/StartUi.h"

namespace app {
namespace {

// A signal handler may portably write little more than a volatile sig_atomic_t. The handler
// therefore just raises this flag, and ShouldStop reads it between frames, so Ctrl-C still goes
// through Finish and its save.
volatile std::sig_atomic_t interrupted = 0;
void OnInterrupt(int) { interrupted = 1; }

/// Headless frames are all this long, so a run is the same every time.
constexpr double HEADLESS_FRAME = 1.0 / 60.0;
/// Exit status of a script that failed.
constexpr int SCRIPT_FAILED = 3;

/// Exit status of a command line that cannot be used (a bad option, script file or data folder).
constexpr int UNUSABLE_INPUT = 2;
/// No script needs more; a larger file is not a script.
constexpr std::size_t MAX_SCRIPT_BYTES = 16u << 20;

engine::TestAdSettings::Mode AdMode(const Options& options) {
    using Mode = engine::TestAdSettings::Mode;
    // A headless run has no window in which a player could close an advert, so its default is the
    // mode that runs to the end by itself.
    if (!options.ads) return options.headless ? Mode::Complete : Mode::Interactive;
    if (*options.ads == "interactive") return Mode::Interactive;
    if (*options.ads == "skip") return Mode::Skip;
    if (*options.ads == "nofill") return Mode::NoFill;
    // ParseOptions admits four words for --ads, so what is left here is "complete".
    return Mode::Complete;
}

}  // namespace

// Nothing is opened or built yet; Start does that, so that a failure can become an exit status.
Application::Application(const Options& options, const ReplayFile* replay)
    : options_(options), replayFile_(replay) {}

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// deleting them needs the full types.
Application::~Application() = default;

bool Application::OpenDataFolder(std::string& error) {
    std::optional<std::filesystem::path> folder =
        options_.dataDir ? std::optional<std::filesystem::path>(*options_.dataDir)
                         : engine::PreferenceStore::DefaultFolder();
    if (!folder) {
        error = "no folder for the player's data (use --data-dir)";
        return false;
    }
    // The error_code overloads report a failure instead of throwing, so it can be turned into the
    // one-line message below.
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    // Success above is not taken as proof of a folder: a path that is something else, such as a
    // plain file, becomes a not_a_directory error here.
    if (!ec && !std::filesystem::is_directory(*folder, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        error = "cannot use the data folder " + folder->string() + ": " + ec.message();
        return false;
    }
    // A session whose saves all fail would lose everything it earned: refuse it before it starts.
    if (const std::string why = engine::PreferenceStore::CheckSavesIn(*folder); !why.empty()) {
        error = "cannot use the data folder " + folder->string() + ": " + why;
        return false;
    }
    // SetUp gives the engine a bare pointer to this store, so the store must exist first and
    // outlive the engine. The order of the members keeps that: preferences_ is declared before
    // engine_ and so is destroyed after it.
    preferences_ = std::make_unique<engine::PreferenceStore>(*folder);
    return true;
}

// Builds everything between the data folder and the first scene. On false, either `error` holds
// the message or it is empty and the engine has been asked to quit; SetUpFailed tells the two
// apart.
bool Application::SetUp(std::string& error) {
    engine_ = std::make_unique<engine::Engine>();
    engine_->SetPreferences(preferences_.get());
    if (options_.assetsDir) engine_->resources().SetRoot(*options_.assetsDir);
    if (options_.seed) engine_->random().Seed(*options_.seed);
    // The content's hash heads the run's replay. It looks at every content file, so it is
    // taken on a thread of its own while the interface is read.
    std::future<std::string> contentHash;
    // A demo and a replay record nothing, so they need no hash. The root is fetched here, on this
    // thread, which leaves the worker no need to touch the engine. Once the thread runs, the
    // future's destructor waits for it, so an early return below does not leave it behind.
    if (!options_.demo && !replayFile_) {
        contentHash = std::async(engine::BESIDE,
                                 [root = engine_->resources().Root()] { return KnownContentHash(root); });
    }
    // Comes before the systems are built, so broken content stops the app before a window opens.
    if (!options_.demo && !HasInterface()) return false;
    SetUpClock();
    // The starting point for NoteClock: the time set just now goes in the replay header and must
    // not be recorded again as a move.
    notedClock_ = engine_->clock().UnixSeconds();
    SetUpServices(preferences_->Folder());

    engine::SystemsConfig systems;
    // Headless frames draw nothing; a screenshot draws the frame it is asked for.
    systems.display = options_.headless ? engine::SystemsConfig::Display::None : engine::SystemsConfig::Display::Window;
    systems.size = {options_.width, options_.height};
    systems.silent = options_.headless || options_.mute;
    systems.assetsDir = engine_->resources().Root();
    systems_ = std::make_unique<engine::EngineSystems>(*engine_, systems);
    if (!systems_->ok()) {
        error = "no display for a window (use --headless)";
        return false;
    }
    // Headless there is no window, pump_ stays null and RunFrame polls nothing.
    if (systems_->window()) {
        // A replay's window only shows: the input is the file's.
        pump_ = std::make_unique<SdlEventPump>(*engine_, *this, *systems_->window(), !replayFile_);
    }
    engine::SizeInt screen = systems_->render().screenSize();
    FollowSafeArea();
    // StartRecording puts this size in the header, and NoteScreen later records only departures
    // from it, so it has to be noted before recording starts.
    notedWidth_ = screen.width;
    notedHeight_ = screen.height;

    engine::RegisterEngineComponents();
    // A demo leaves before either replay_ or recorder_ is made, so FinishRun has nothing to do for
    // it and ending() stays empty.
    if (options_.demo) {
        RegisterDemoScenes(engine_->scenes());
        engine_->scenes().LoadScene(*options_.demo);
        return true;
    }
    if (replayFile_) {
        replay_ = std::make_unique<ReplayFeed>(*replayFile_, *engine_, *this);
    } else {
        // Waits for the hash if it is not ready. get() needs a valid future, and this branch is
        // reached under the same condition that started the thread: no demo and no replay file.
        // Recording also starts before the start scene loads, so the header holds the player's
        // store as it was before play could change it.
        StartRecording(contentHash.get());
    }
    game::RegisterGameComponents();
    game::RegisterScenes(engine_->scenes());
    engine_->scenes().LoadScene(game::START_SCENE);
    return true;
}

// The screens the game cannot show without, read before anything else reads the content: a content
// folder that holds no game stops the app with one line naming the file.
bool Application::HasInterface() {
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    return game::RequireGameTemplates();
}

int Application::SetUpFailed(const std::string& error) const {
    // Broken content has said what is wrong and asked for its own status.
    if (engine_ && engine_->quitRequested()) return engine_->exitStatus();
    std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
    return 1;
}

void Application::SetUpClock() {
    // The wall clock moves with the frames, by their lengths, so a replay sees the same times.
    engine::Clock& clock = engine_->clock();
    if (replayFile_) {
        clock.SetUnixSeconds(replayFile_->header.clock);
    } else if (options_.clock) {
        // ParseOptions turns away a --clock text that Parse refuses, so the optional is filled
        // here.
        clock.Set(*engine::Clock::Parse(*options_.clock));
    } else {
        // Setting the clock to its own reading is not idle: it pins the clock to that second, and
        // from then on AdvanceWallClock moves it by the frames' lengths.
        clock.SetUnixSeconds(clock.UnixSeconds());
    }
}

void Application::StartRecording(std::string contentHash) {
    ReplayHeader header;
    header.version = engine::APP_VERSION;
    header.content = std::move(contentHash);
    // Without --seed SetUp leaves the generator unseeded, so the header names the default seed.
    header.seed = options_.seed.value_or(engine::Random::DEFAULT_SEED);
    header.clock = engine_->clock().UnixSeconds();
    header.utcOffset = UtcOffset(header.clock);
    header.args = options_.commandLine;
    header.width = notedWidth_;
    header.height = notedHeight_;
    // A copy of the whole store at the start, since a replay has to begin from the same saved
    // values.
    header.record.insert(preferences_->All().begin(), preferences_->All().end());
    std::string error;
    recorder_ = ReplayRecorder::Start(preferences_->Folder() / "replays", header, error);
    if (!recorder_) {
        // The game runs on without its replay.
        std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
        return;
    }
    // Reached only with a recorder. The listener captures this and goes through Note, which checks
    // recorder_ again, so input arriving after Shutdown has dropped the recorder is ignored.
    engine_->input().SetListener([this](const engine::InputEvent& input) {
        ReplayEvent event;
        event.kind = ReplayEvent::Kind::Input;
        event.input = input;
        Note(event);
    });
}

void Application::SetUpServices(const std::filesystem::path& dataFolder) {
    engine::Services& services = engine_->services();
    services.analytics =
        std::make_unique<engine::FileAnalytics>(dataFolder / engine::FileAnalytics::FILE_NAME, engine_->clock());
    engine::TestAdSettings ads;
    ads.mode = AdMode(options_);
    ads.seconds = options_.adSeconds;
    ads.latency = options_.adLatency;
    if (options_.seed) ads.seed = *options_.seed;
    services.ads = std::make_unique<engine::DesktopAdsNetwork>(ads);
    services.remoteConfig = std::make_unique<engine::FileRemoteConfig>(
        options_.remoteConfig ? std::optional<std::filesystem::path>(*options_.remoteConfig) : std::nullopt);
    services.social = std::make_unique<engine::LoggingSocialSdk>();
    services.notifications =
        std::make_unique<engine::FileNotifications>(dataFolder / engine::FileNotifications::FILE_NAME);
    services.urlOpener = std::make_unique<engine::DesktopUrlOpener>(!options_.headless);
}

// A replay ends when its file does, and --frames is then not looked at. Otherwise --frames 3 lets
// the loop go on while frameCount is below 3. The optional is tested for presence, not for its
// value, so --frames 0 stops before the first frame.
bool Application::ShouldStop() const {
    if (interrupted || engine_->quitRequested()) return true;
    if (replay_) return replay_->Finished();
    return options_.frames && engine_->timer().frameCount >= *options_.frames;
}

// Runs one frame. Whatever can change what the frame sees (screen size, safe area, input, clock)
// is taken in and noted before engine_->Frame, so these events stand ahead of their frame in the
// recording.
void Application::RunFrame() {
    NoteScreen();
    FollowSafeArea();
    if (pump_) pump_->Poll();
    std::optional<double> recorded;
    if (replay_) {
        recorded = replay_->BeforeFrame(systems_->render().screenSize());
        // With no recorded length there is no frame to run. Step still returns true, and the next
        // ShouldStop asks the replay whether it has finished.
        if (!recorded) return;
    }
    // Catches clock moves made between frames, such as a script's. Moves made by the frames
    // themselves do not show up here, because AdvanceWallClock updates notedClock_.
    NoteClock();
    const double seconds = recorded ? *recorded : NextFrameSeconds();
    const auto start = std::chrono::steady_clock::now();
    engine_->Frame(seconds);
    AdvanceWallClock(seconds);
    AfterFrame(seconds);
    // The time covers the frame, the clock and the work in AfterFrame, but not the polling before
    // it or the sleep after it.
    if (options_.frameTimes) {
        frameMilliseconds_.push_back(static_cast<float>(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()));
    }
    // Headless frames run as fast as they can. Where the host sets the pace, it decides when Step
    // is called next, and sleeping here would only hold it up.
    if (options_.headless || engine::HostPacesFrames()) return;
    // A window keeps to the frame rate; a replay's window to the recorded frames.
    const double budget = recorded ? *recorded : 1.0 / std::max(1, engine_->timer().targetFrameRate);
    // The sleep is counted from the frame's start, so work eats into it: 5 ms of work in a 16.7 ms
    // budget leaves about 11.7 ms. A frame that overran finds the moment already past and does not
    // sleep.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(budget)));
}

double Application::NextFrameSeconds() {
    if (options_.headless) return HEADLESS_FRAME;
    const auto now = std::chrono::steady_clock::now();
    // The first measured frame has no earlier start to count from, so its length is 0.
    const double seconds = lastFrameStart_ ? std::chrono::duration<double>(now - *lastFrameStart_).count() : 0.0;
    lastFrameStart_ = now;
    return seconds;
}

void Application::AdvanceWallClock(double seconds) {
    wallClockCarry_ += seconds;
    // Sixty steps of 1/60 can add up to a hair under 1, and the small addition lets the sixtieth
    // still count as a full second. Subtracting the whole seconds keeps the remainder, even a tiny
    // negative one, so no time is lost over a long run.
    auto whole = static_cast<int64_t>(wallClockCarry_ + 1e-9);
    if (whole > 0) {
        engine_->clock().Advance(whole);
        wallClockCarry_ -= static_cast<double>(whole);
    }
    // A replay makes this move itself from the frame lengths, so it is marked as known and
    // NoteClock does not record it a second time.
    notedClock_ = engine_->clock().UnixSeconds();
}

void Application::AfterFrame(double seconds) {
    ReplayEvent frame;
    frame.kind = ReplayEvent::Kind::Frame;
    // The engine has counted this frame by now. Events noted while frameCount was 7 carry 7, the
    // count is then 8, and taking one off gives the frame the same number as its events.
    frame.frame = engine_->timer().frameCount - 1;
    frame.seconds = seconds;
    if (recorder_) recorder_->Write(frame);
    engine::WindowRenderer* window = systems_->window();
    if (!window) return;
    // The new window size is picked up by NoteScreen at the start of the next frame.
    if (engine_->input().GetAction(engine::KeyAction::FullScreen)) window->ToggleFullScreen();
    if (engine_->input().GetAction(engine::KeyAction::FrameOverlay)) ToggleFrameOverlay();
    if (overlay_) overlay_->AddFrame(seconds, systems_->render().drawCalls());
}

void Application::ToggleFrameOverlay() {
    engine::RenderSystem& render = systems_->render();
    if (overlay_) {
        // The callback draws through overlay_, so it is taken out of the renderer before the
        // overlay is destroyed. Switching on goes the other way round: the overlay first, then the
        // callback.
        render.SetOverlay({});
        overlay_.reset();
        return;
    }
    overlay_ = std::make_unique<engine::FrameOverlay>();
    render.SetOverlay([this, &render](engine::Renderer& target) { overlay_->Draw(target, render.fonts()); });
}

void Application::Note(ReplayEvent event) {
    if (!recorder_) return;
    event.frame = engine_->timer().frameCount;
    recorder_->Write(event);
}

void Application::NoteClock() {
    const int64_t now = engine_->clock().UnixSeconds();
    if (now == notedClock_) return;
    notedClock_ = now;
    ReplayEvent event;
    event.kind = ReplayEvent::Kind::Clock;
    event.clock = now;
    Note(event);
}

// The safe area follows the screen: a resized window, a page's phone turned round.
void Application::FollowSafeArea() {
    engine::SafeInsets insets{options_.safeTop, options_.safeBottom};
    // Insets reported by a page win over those of --safe-area.
    if (const std::optional<engine::SafeInsets> page = engine::PageSafeInsets()) insets = *page;
    engine::RenderSystem& render = systems_->render();
    if (insets.top <= 0 && insets.bottom <= 0) {
        render.SetSafeArea(std::nullopt);
        return;
    }
    const engine::SizeInt screen = render.screenSize();
    // The rectangle's y runs upwards, so it starts at the bottom inset. A 540x960 screen with 40
    // kept at the top and 20 at the bottom gives y 20 and height 900.
    render.SetSafeArea(engine::Rect{0, static_cast<float>(insets.bottom), static_cast<float>(screen.width),
                                    static_cast<float>(screen.height - insets.top - insets.bottom)});
}

void Application::NoteScreen() {
    engine::SizeInt screen = systems_->render().screenSize();
    if (screen.width == notedWidth_ && screen.height == notedHeight_) return;
    notedWidth_ = screen.width;
    notedHeight_ = screen.height;
    ReplayEvent event;
    event.kind = ReplayEvent::Kind::Screen;
    event.width = screen.width;
    event.height = screen.height;
    Note(event);
}

int Application::Run() {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    // The script is read and parsed before Start, so a bad one ends the run without touching the
    // data folder or opening a window.
    if (options_.script) {
        engine::FileText text = engine::ReadRegularFile(*options_.script, MAX_SCRIPT_BYTES);
        if (!text.text) {
            std::fprintf(stderr, "tiptoe: cannot read the script %s\n", text.error.c_str());
            return UNUSABLE_INPUT;
        }
        ParsedScript script = ParseScript(*text.text);
        if (!script.error.empty()) {
            std::fprintf(stderr, "%s\n", script.error.c_str());
            return SCRIPT_FAILED;
        }
        if (int status = Start(); status != 0) return status;
        runner_.emplace(*engine_, *this, std::move(script.commands), std::cout, HEADLESS_FRAME);
    } else if (int status = Start(); status != 0) {
        return status;
    }
    // Both callbacks hold this, so the Application has to live until Finish is done.
    return engine::RunMainLoop([this] { return Step(); }, [this] { return Finish(); });
}

int Application::Start() {
    std::string error;
    if (!OpenDataFolder(error)) {
        std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
        return UNUSABLE_INPUT;
    }
    if (!SetUp(error)) return SetUpFailed(error);
    return 0;
}

bool Application::Step() {
    if (ShouldStop()) return false;
    if (runner_) {
        // The script acts before the frame, so that frame already shows what its commands did. A
        // script that has failed or finished ends the run without a further frame.
        ScriptRunner::State state = runner_->BeforeFrame();
        if (state == ScriptRunner::State::Failed) {
            std::fprintf(stderr, "%s\n", runner_->failure().c_str());
            status_ = SCRIPT_FAILED;
            return false;
        }
        if (state == ScriptRunner::State::Finished) return false;
    }
    RunFrame();
    return true;
}

// The first failure decides the exit status. If the script set 3 and the screenshot then fails as
// well, the message is printed but the status stays 3. The screenshot and the engine's status are
// taken before Shutdown, which destroys what they read.
int Application::Finish() {
    // What a replay holds after its last frame happened before the run ended.
    if (replay_ && !interrupted) replay_->BeforeFrame(systems_->render().screenSize());
    std::cout.flush();
    int status = status_;
    if (options_.screenshot) {
        std::string error = Screenshot(*options_.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "tiptoe: screenshot: %s\n", error.c_str());
            if (status == 0) status = 1;
        }
    }
    if (status == 0) status = engine_->exitStatus();
    // The call stands to the left of && on purpose, here and for Shutdown below: both must run
    // even when the status is already a failure.
    if (!WriteFrameTimes() && status == 0) status = 1;
    if (!Shutdown() && status == 0) status = 1;
    return status;
}

bool Application::WriteFrameTimes() const {
    if (!options_.frameTimes) return true;
    std::string text;
    char line[32];
    for (float ms : frameMilliseconds_) {
        // One line per frame, so 4.5 becomes "4.500". snprintf cuts a longer number off at the
        // buffer's end instead of writing past it.
        std::snprintf(line, sizeof line, "%.3f\n", static_cast<double>(ms));
        text += line;
    }
    if (std::string error = engine::WriteWholeFile(*options_.frameTimes, text); !error.empty()) {
        std::fprintf(stderr, "tiptoe: cannot write %s\n", error.c_str());
        return false;
    }
    return true;
}

void Application::SetPaused(bool paused) {
    // The clock goes first, so that a replay has the right time when it reaches the pause or
    // resume.
    NoteClock();
    ReplayEvent event;
    event.kind = paused ? ReplayEvent::Kind::Pause : ReplayEvent::Kind::Resume;
    Note(event);
    engine_->SetApplicationPaused(paused);
    // Saved after the engine has passed the pause on, so what the game stores in response is
    // included.
    if (paused) preferences_->Save();
}

void Application::FinishRun() {
    // With neither a recording nor a replay there is nothing to compare, and ending_ stays empty.
    if (!recorder_ && !replay_) return;
    ReplayEnd& ending = ending_.emplace();
    ending.frames = engine_->timer().frameCount;
    engine::Fnv1a record;
    record.Add(RecordJson());
    ending.record = record.Hex();
    // At the size asked for, whatever the window was made since.
    ending.lastFrame = systems_->FrameHash({options_.width, options_.height});
    if (recorder_) recorder_->End(ending);
}

// The order matters. The game hears of the quit first, so its last changes reach both the record's
// hash and the save. FinishRun draws a frame and asks the game for its record, so it needs the
// scenes and systems still up. The pump, the replay and the systems were built on *engine_ and go
// before it, and the overlay goes before the renderer it is attached to.
bool Application::Shutdown() {
    engine_->NotifyQuit();
    FinishRun();
    bool saved = preferences_->Save();
    engine_->scenes().UnloadAll();
    pump_.reset();
    recorder_.reset();
    replay_.reset();
    if (overlay_) ToggleFrameOverlay();
    systems_.reset();
    engine_.reset();
    return saved;
}

std::string Application::Screenshot(const std::string& file) { return systems_->Screenshot(file); }

std::string Application::RecordJson() {
    // The record is the game's: asking for it loads it, as any first use in the game does.
    return game::DataManager::Instance()->PlayerRecordText();
}

// Returns an empty string when the click was made, otherwise the reason it was not. A refused
// click is not recorded.
std::string Application::Click(engine::GameObject& object) {
    auto* button = object.GetComponent<engine::Button>();
    // Tabs and other tap targets take a click too; they read no position from it.
    auto* handler = button ? nullptr : object.GetComponent<engine::IPointerClickHandler>();
    if (!button && !handler) return "takes no click";
    if (button && !button->interactable()) return "not interactable";
    NoteClock();
    ReplayEvent event;
    event.kind = ReplayEvent::Kind::Click;
    // The path is taken and recorded before the press, which may change the very scene the path
    // describes.
    event.path = ExactPathOf(object);
    Note(event);
    if (button) {
        button->Press();
    } else {
        handler->OnPointerClick(engine::PointerEventData{});
    }
    return "";
}

bool Application::IsInteractable(engine::GameObject& object) {
    auto* selectable = object.GetComponent<engine::Selectable>();
    // An object without a Selectable answers false, even if Click would reach it through a click
    // handler.
    return selectable && selectable->interactable();
}

bool Application::TextOf(engine::GameObject& object, std::string& text) {
    auto* label = object.GetComponent<engine::Text>();
    if (!label) return false;
    text = label->text;
    return true;
}

// Describes the shape asked for in the options, not the window's present size, for example
// "540x960, safe area 40,20".
std::string Application::ScreenShape() const {
    std::string shape = std::to_string(options_.width) + "x" + std::to_string(options_.height);
    if (options_.safeTop > 0 || options_.safeBottom > 0) {
        shape += ", safe area " + std::to_string(options_.safeTop) + "," + std::to_string(options_.safeBottom);
    }
    return shape;
}

std::vector<std::string> Application::LayoutFaults() {
    systems_->DrawOffscreen();
    const engine::SizeInt size = systems_->render().screenSize();
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    const engine::Rect safe = systems_->render().safeArea();  // y up
    std::vector<LayoutBand> bands;
    // The bands measure y downwards from the top, while the safe area measures it upwards. On a
    // 960 high screen with a safe area at y 20 and 900 high, the notch is the top 40 pixels and
    // the home bar starts at 940.
    if (const float notch = height - (safe.y + safe.height); notch > 0) bands.push_back({"notch", {0, 0, width, notch}});
    if (safe.y > 0) bands.push_back({"home bar", {0, height - safe.y, width, safe.y}});
    // The banner and the tab bar, where they show; what they hold is theirs.
    for (const auto& [name, path] : {std::pair{"banner", "testBanner"}, std::pair{"tab bar", "homeTabGroup"}}) {
        const engine::GameObject* object = FindObjectByPath(path);
        const engine::Canvas* canvas = object ? object->GetComponentInParent<engine::Canvas>() : nullptr;
        // The canvas is null whenever the object is, so testing it first guards the uses of object
        // after it. A bar that is missing or hidden adds no band.
        if (!canvas || !object->activeInHierarchy() || !object->rectTransform()) continue;
        bands.push_back({name, canvas->ScreenRect(*object->rectTransform()), object});
    }
    return FindLayoutFaults({0, 0, width, height}, bands);
}

}  // namespace app
