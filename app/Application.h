#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/automation/ScriptHost.h"
#include "app/automation/ScriptRunner.h"
#include "app/replay/ReplayFile.h"

namespace engine {
class Engine;
class FrameOverlay;
class PreferenceStore;
class EngineSystems;
}  // namespace engine

namespace app {
class ReplayFeed;
class ReplayRecorder;
class SdlEventPump;
}  // namespace app

namespace app {

/// The desktop application around the engine and the game: set-up from the options,
/// the main loop, the app's lifecycle (background, foreground, quit), the script host,
/// and the run's replay: every run of the game records one, and a run made from a replay
/// plays its input back instead of the player's.
class Application : public ScriptHost {
public:
    /// `replay` (not owned, outliving the app): play that file's input instead of taking any.
    explicit Application(const Options& options, const ReplayFile* replay = nullptr);
    ~Application() override;

    /// Runs until the game quits, the frames run out or the script ends; the exit status.
    int Run();
    /// How the run ended (frames and the hashes a replay compares) once it ran; nullopt
    /// when it could not start.
    const std::optional<ReplayEnd>& ending() const { return ending_; }

    /// The app goes to the background (the game saves) or comes back.
    void SetPaused(bool paused) override;

    // ScriptHost
    float screenWidth() const override { return static_cast<float>(options_.width); }
    float screenHeight() const override { return static_cast<float>(options_.height); }
    std::string Screenshot(const std::string& file) override;
    std::string RecordJson() override;
    std::string Click(engine::GameObject& object) override;
    bool IsInteractable(engine::GameObject& object) override;
    bool TextOf(engine::GameObject& object, std::string& text) override;
    std::vector<std::string> LayoutFaults() override;
    std::string ScreenShape() const override;

private:
    /// Opens the preference store in the data folder, made if needed; false when the folder cannot
    /// be used at all.
    bool OpenDataFolder(std::string& error);
    bool SetUp(std::string& error);
    /// Reads the interface templates; false when one cannot be read (the app is then stopping).
    bool HasInterface();
    /// The exit status of a set-up that failed, after its one line.
    int SetUpFailed(const std::string& error) const;
    void SetUpClock();
    /// Starts the run's replay, headed by the content hash `contentHash`.
    void StartRecording(std::string contentHash);
    /// The desktop stand-ins of the phone services, keeping their files in `dataFolder`.
    void SetUpServices(const std::filesystem::path& dataFolder);
    /// Opens the data folder and sets up; 0, or the exit status of a start that failed.
    int Start();
    /// One turn of the main loop; false once the run is over.
    bool Step();
    /// What follows the last frame (the last screenshot, the quit); the exit status.
    int Finish();
    /// Writes the frame times kept to the --frame-times file; false after a line on failure.
    bool WriteFrameTimes() const;
    bool ShouldStop() const;
    void RunFrame();
    /// How long the coming frame is: recorded in a replay, fixed headless, measured otherwise.
    double NextFrameSeconds();
    /// The manual wall clock moves in whole seconds as the frames add up.
    void AdvanceWallClock(double seconds);
    void AfterFrame(double seconds);
    void ToggleFrameOverlay();
    /// Notes a move of the wall clock made outside the frames (a script), so a replay makes it too.
    void NoteClock();
    void NoteScreen();
    void FollowSafeArea();
    void Note(ReplayEvent event);
    void FinishRun();
    /// What happens as the app quits: the game hears of it and the store is written.
    bool Shutdown();

    Options options_;
    const ReplayFile* replayFile_;
    std::unique_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::EngineSystems> systems_;
    std::unique_ptr<SdlEventPump> pump_;
    std::unique_ptr<ReplayFeed> replay_;
    std::unique_ptr<ReplayRecorder> recorder_;
    /// The frame-time overlay while F3 has it on.
    std::unique_ptr<engine::FrameOverlay> overlay_;
    double wallClockCarry_ = 0;
    std::int64_t notedClock_ = 0;
    int notedWidth_ = 0, notedHeight_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastFrameStart_;
    std::optional<ReplayEnd> ending_;
    std::optional<ScriptRunner> runner_;
    /// Milliseconds of each frame's work, kept when --frame-times asks for them.
    std::vector<float> frameMilliseconds_;
    /// A failure of the run's own (its script), before the game's exit status.
    int status_ = 0;
};

}  // namespace app
