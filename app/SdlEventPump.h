#pragma once

namespace engine {
class Engine;
class WindowRenderer;
}  // namespace engine

namespace app {

class Application;

/// Reads the window's (or phone's) events each frame: the pointer goes to the engine's
/// input in drawing-area pixels, closing the window quits, losing focus or going to the
/// background pauses.
class SdlEventPump {
public:
    /// Installs the event filter that saves at once when a phone announces the background.
    SdlEventPump(engine::Engine& engine, Application& app, engine::WindowRenderer& window);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    void Poll();

private:
    engine::Engine& engine_;
    Application& app_;
    engine::WindowRenderer& window_;
};

}  // namespace app
