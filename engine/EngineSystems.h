#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderTypes.h"

namespace engine {

class Engine;
class Physics;
class AnimationSystem;
class AudioSystem;
class RenderSystem;
class Renderer;
class WindowRenderer;
class EventSystem;
class SpriteLibrary;

/// What the systems of a running game are set up with.
struct SystemsConfig {
    enum class Display {
        Window,     ///< a desktop window (fails without a display)
        Offscreen,  ///< drawn in memory, for screenshots without a display
        Recorder,   ///< the draw calls of the last frame kept for tests to read (a NullRenderer)
        None,       ///< nothing drawn each frame (headless runs, tests); screenshots still work
    };
    Display display = Display::None;
    SizeInt size{540, 960};  ///< window or offscreen size in pixels
    bool silent = true;      ///< no sound device: the null audio backend
    /// Decoded sprites kept from an earlier run of the same assets (nullptr: a fresh library).
    std::shared_ptr<SpriteLibrary> sprites = nullptr;
    std::filesystem::path assetsDir;
};

/// The engine's media systems for one run — physics, skeletal animation, UI events,
/// drawing, sound — created in the order their frame hooks must run and taken down in
/// reverse. The app makes one beside its engine; scene tests make one too.
class EngineSystems {
public:
    EngineSystems(Engine& engine, const SystemsConfig& config);
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    /// False when the display asked for could not be opened (one error line was logged).
    bool ok() const { return ok_; }

    Physics& physics() { return *physics_; }
    AnimationSystem& animation() { return *animation_; }
    AudioSystem& audio() { return *audio_; }
    RenderSystem& render() { return *render_; }
    EventSystem& events() { return *events_; }
    /// The window, when the display is one.
    WindowRenderer* window() const { return window_; }

    /// Writes what the screen shows now as a PNG; "" on success, else what failed.
    std::string Screenshot(const std::filesystem::path& file);
    /// Draws what the screen shows now into an offscreen renderer and drops the pixels, so
    /// what only a seen frame makes (texts shaped, and their sizes) is current headless too.
    void DrawOffscreen();
    /// A hash of what the screen shows now, as drawn at `size`: the same on every display and
    /// whatever size the window has now, and it decodes no image.
    std::string FrameHash(SizeInt size);

private:
    Engine& engine_;
    std::filesystem::path assetsDir_;
    bool ok_ = true;
    std::unique_ptr<Renderer> renderer_;
    WindowRenderer* window_ = nullptr;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<AudioSystem> audio_;
};

}  // namespace engine
