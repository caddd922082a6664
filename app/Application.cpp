#include "app/Application.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/SdlEventPump.h"
#include "app/automation/ScriptRunner.h"
#include "app/demo/Demos.h"
#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "game/GameComponents.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"

namespace app {
namespace {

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

}  // namespace

Application::Application(const Options& options) : options_(options) {}

Application::~Application() = default;

bool Application::OpenDataFolder(std::string& error) {
    std::optional<std::filesystem::path> folder =
        options_.dataDir ? std::optional<std::filesystem::path>(*options_.dataDir)
                         : engine::PreferenceStore::DefaultFolder();
    if (!folder) {
        error = "no folder for the player's data (use --data-dir)";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (!ec && !std::filesystem::is_directory(*folder, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        error = "cannot use the data folder " + folder->string() + ": " + ec.message();
        return false;
    }
    preferences_ = std::make_unique<engine::PreferenceStore>(*folder);
    return true;
}

bool Application::SetUp(std::string& error) {

    engine_ = std::make_unique<engine::Engine>();
    engine_->SetPreferences(preferences_.get());
    if (options_.assetsDir) engine_->resources().SetRoot(*options_.assetsDir);
    if (options_.seed) engine_->random().Seed(*options_.seed);
    SetUpClock();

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
    if (systems_->window()) pump_ = std::make_unique<SdlEventPump>(*engine_, *this, *systems_->window());

    engine::RegisterEngineComponents();
    if (options_.demo) {
        RegisterDemoScenes(engine_->scenes());
        engine_->scenes().LoadScene(*options_.demo);
        return true;
    }
    game::RegisterGameComponents();
    game::RegisterScenes(engine_->scenes());
    engine_->scenes().LoadScene(game::START_SCENE);
    return true;
}

void Application::SetUpClock() {
    engine::Clock& clock = engine_->clock();
    if (options_.clock) {
        engine::LocalTime start = *engine::Clock::Parse(*options_.clock);
        if (options_.headless) {
            clock.Set(start);
        } else {
            clock.Advance(engine::Clock::ToUnixSeconds(start) - clock.UnixSeconds());
        }
    } else if (options_.headless) {
        clock.SetUnixSeconds(clock.UnixSeconds());  // from now on, it moves with the frames
    }
}

bool Application::ShouldStop() const {
    if (interrupted || engine_->quitRequested()) return true;
    return options_.frames && engine_->timer().frameCount >= *options_.frames;
}

void Application::RunFrame() {
    if (options_.headless) {
        engine_->Frame(HEADLESS_FRAME);
        // The manual wall clock moves in whole seconds as the frames add up.
        wallClockCarry_ += HEADLESS_FRAME;
        auto whole = static_cast<int64_t>(wallClockCarry_ + 1e-9);
        if (whole > 0) {
            engine_->clock().Advance(whole);
            wallClockCarry_ -= static_cast<double>(whole);
        }
        return;
    }
    if (pump_) pump_->Poll();
    using SteadyClock = std::chrono::steady_clock;
    static auto last = SteadyClock::now();
    auto now = SteadyClock::now();
    engine_->Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    auto budget = std::chrono::duration<double>(1.0 / std::max(1, engine_->timer().targetFrameRate));
    std::this_thread::sleep_until(now + std::chrono::duration_cast<SteadyClock::duration>(budget));
}

int Application::Run() {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    std::optional<ScriptRunner> runner;
    std::string error;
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
        if (!OpenDataFolder(error)) {
            std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
            return UNUSABLE_INPUT;
        }
        if (!SetUp(error)) {
            std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
            return 1;
        }
        runner.emplace(*engine_, *this, std::move(script.commands), std::cout, HEADLESS_FRAME);
    } else {
        if (!OpenDataFolder(error)) {
            std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
            return UNUSABLE_INPUT;
        }
        if (!SetUp(error)) {
            std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
            return 1;
        }
    }

    int status = 0;
    while (!ShouldStop()) {
        if (runner) {
            ScriptRunner::State state = runner->BeforeFrame();
            if (state == ScriptRunner::State::Failed) {
                std::fprintf(stderr, "%s\n", runner->failure().c_str());
                status = SCRIPT_FAILED;
                break;
            }
            if (state == ScriptRunner::State::Finished) break;
        }
        RunFrame();
    }
    std::cout.flush();
    if (options_.screenshot) {
        std::string error = Screenshot(*options_.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "tiptoe: screenshot: %s\n", error.c_str());
            if (status == 0) status = 1;
        }
    }
    if (status == 0) status = engine_->exitStatus();
    if (!Shutdown() && status == 0) status = 1;
    return status;
}

void Application::SetPaused(bool paused) {
    engine_->SetApplicationPaused(paused);
    if (paused) preferences_->Save();
}

bool Application::Shutdown() {
    engine_->NotifyQuit();
    bool saved = preferences_->Save();
    engine_->scenes().UnloadAll();
    pump_.reset();
    systems_.reset();
    engine_.reset();
    return saved;
}

std::string Application::Screenshot(const std::string& file) { return systems_->Screenshot(file); }

std::string Application::RecordJson() {
    // The record is the game's: asking for it loads it, as any first use in the game does.
    return game::DataManager::Instance()->PlayerRecordText();
}

std::string Application::Click(engine::GameObject& object) {
    auto* button = object.GetComponent<engine::Button>();
    if (!button) return "not a button";
    if (!button->interactable()) return "not interactable";
    button->Press();
    return "";
}

bool Application::IsInteractable(engine::GameObject& object) {
    auto* selectable = object.GetComponent<engine::Selectable>();
    return selectable && selectable->interactable();
}

bool Application::TextOf(engine::GameObject& object, std::string& text) {
    auto* label = object.GetComponent<engine::Text>();
    if (!label) return false;
    text = label->text;
    return true;
}

}  // namespace app
