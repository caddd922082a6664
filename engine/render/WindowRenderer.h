#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/SdlRenderer.h"

union SDL_Event;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

/// A resizable desktop window (or a page's canvas) that shows the game at its own shape when
/// that is a portrait shape the layout is made for, and otherwise letterboxed to the nearest
/// such shape: the drawing area is then the largest rectangle of it that fits, centred, with
/// black bars around it. Drawn on the GPU when there is one, in software otherwise (GpuCheck.h).
class WindowRenderer final : public SdlRenderer {
    struct Key {};

public:
    static constexpr SizeInt DEFAULT_SIZE{540, 960};
    static constexpr SizeInt DESIGN_ASPECT{9, 16};
    /// The shapes the layout is made for: from a tall phone's to a tablet's.
    static constexpr SizeInt TALLEST_ASPECT{9, 21};
    static constexpr SizeInt WIDEST_ASPECT{3, 4};
    /// The driver holds the textures of about this many full views; past that, what was
    /// drawn least recently goes (and is read again when it shows again).
    static constexpr size_t UPLOAD_BUDGET_SCREENS = 8;
    /// Stretched copies may hold this many full views: a street's layers, stretched to the
    /// view, must all fit, or they are stretched again every frame.
    static constexpr size_t SCALED_COPY_BUDGET_SCREENS = 6;
    /// And never less than this: the cat house's many pieces take about as much in a small
    /// window, while a larger floor only holds memory.
    static constexpr size_t SCALED_COPY_FLOOR_BYTES = size_t{16} << 20;

    /// Opens the window. nullptr, after one error line, when there is no display.
    static std::unique_ptr<WindowRenderer> Create(const std::string& title, SizeInt size = DEFAULT_SIZE);
    /// The largest rectangle of `aspect` that fits centred in `output`.
    static RectInt Letterbox(SizeInt output, SizeInt aspect);
    /// The drawing area in `output`: all of it from TALLEST_ASPECT to WIDEST_ASPECT, else the
    /// letterbox of the nearer of the two.
    static RectInt DrawingArea(SizeInt output);

    WindowRenderer(Key, SDL_Window* window, SDL_Renderer* renderer, bool accelerated);
    ~WindowRenderer() override;

    SizeInt OutputSize() const override;
    void BeginFrame(Color background) override;

    /// The drawing area inside the window, in the window's output pixels.
    RectInt view() const;
    /// A point in window coordinates (as mouse events give it) in the drawing area's
    /// pixels; points in the bars fall outside 0..OutputSize().
    Vec2 WindowToScreen(Vec2 windowPoint) const;
    bool accelerated() const { return accelerated_; }
    void Present() override;
    /// True from one Present to the next while the window is not uncovered, shown again or
    /// resized; never in a browser, whose page may clear what it shows.
    bool StillShowsLastFrame() const override;
    /// Full screen at the desktop's resolution, or back to the window; the letterbox follows.
    void ToggleFullScreen();
    SDL_Window* window() const { return window_; }

protected:
    /// In software, the window's own pixels.
    SDL_Surface* SoftwareTarget() const override;

private:
    /// Notes the window events after which what it shows must be drawn again.
    static int WatchWindow(void* self, SDL_Event* event);

    SDL_Window* window_;
    bool accelerated_;
    bool shown_ = false;  ///< a frame was presented and nothing since may have spoiled it
    SizeInt presentedSize_;
};

}  // namespace engine
