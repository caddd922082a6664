#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "app/automation/ScriptHost.h"

namespace engine {
class Engine;
class PreferenceStore;
class EngineSystems;
}  // namespace engine

namespace app {
class SdlEventPump;
}

namespace app {

/// The desktop application around the engine and the game: set-up from the options,
/// the main loop, the app's lifecycle (background, foreground, quit) and the script host.
class Application : public ScriptHost {
public:
    explicit Application(const Options& options);
    ~Application() override;

    /// Runs until the game quits, the frames run out or the script ends; the exit status.
    int Run();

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

private:
    /// Opens the preference store in the data folder, made if needed; false when the folder cannot
    /// be used at all.
    bool OpenDataFolder(std::string& error);
    bool SetUp(std::string& error);
    void SetUpClock();
    bool ShouldStop() const;
    void RunFrame();
    /// What happens as the app quits: the game hears of it and the store is written.
    bool Shutdown();

    Options options_;
    std::unique_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::EngineSystems> systems_;
    std::unique_ptr<SdlEventPump> pump_;
    double wallClockCarry_ = 0;
};

}  // namespace app
