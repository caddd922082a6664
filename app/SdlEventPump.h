#pragma once

union SDL_Event;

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
    SdlEventPump(engine::Engine& engine, Application& app, engine::WindowRenderer& window,
                 bool feedsGame = true);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    void Poll();

    /// Puts a pointer event in the game's terms, each kind once: the mouse in drawing-area
    /// pixels, a finger in fractions of the drawing area. Other events stay as they are.
    static void ToDrawingArea(SDL_Event& event, const engine::WindowRenderer& window);

private:
    engine::Engine& engine_;
    Application& app_;
    engine::WindowRenderer& window_;
    bool feedsGame_;
};

}  // namespace app
