#pragma once

namespace engine {
class Engine;
class WindowRenderer;
}  // namespace engine

namespace app {

class Application;

/// Reads the window's (or phone's) events each frame: the pointer and the keys go to the
/// engine's input (the pointer in drawing-area pixels), closing the window quits, losing
/// focus or going to the background pauses.
class SdlEventPump {
public:
    /// Installs the event filter that saves at once when a phone announces the background.
    /// Without `feedsGame` (a replay's window) only closing the window counts.
    SdlEventPump(engine::Engine& engine, Application& app, engine::WindowRenderer& window, bool feedsGame = true);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    void Poll();

private:
    engine::Engine& engine_;
    Application& app_;
    engine::WindowRenderer& window_;
    bool feedsGame_;
};

}  // namespace app
