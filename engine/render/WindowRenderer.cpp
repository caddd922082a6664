/*
 * Opens the game's window, picks a GPU or software renderer for it, and keeps the picture inside a
 * drawing area of an allowed shape. A frame runs from BeginFrame, which paints the bars and
 * background and sets the viewport and cache budgets, to Present, which records that the window
 * shows it and at what size. An SDL event watch clears that record when the window's content may
 * be lost, and StillShowsLastFrame reads it. The drawing area is worked out afresh from the
 * renderer's output size at each use, so drawing, size queries and mouse points agree after a
 * resize.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/PageVisibility.h"
#include "engine/render/GpuCheck.h"
#include "engine/render/ScaledCopyCache.h"

namespace engine {
namespace {

/// A renderer on the window's GPU; nullptr, after a line saying why, when it draws in
/// software instead. A renderer asked for by name (SDL_RENDER_DRIVER) is made as asked.
SDL_Renderer* CreateGpuRenderer(SDL_Window* window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool asked = driver && *driver;
    if (!asked && !MayHaveGpu()) {
        Log::Info("no GPU, drawing in software");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        Log::Info(std::string("no hardware renderer, drawing in software: ") + SDL_GetError());
        return nullptr;
    }
#ifndef __EMSCRIPTEN__
    // Checked after creation, so a renderer turned down here is destroyed first: an SDL window
    // holds one renderer at a time, and the software one could not be made beside it.
    if (const std::string gl = CurrentGlRenderer(); !asked && IsSoftwareRasterizer(gl)) {
        Log::Info("OpenGL here is drawn by the processor (" + gl + "), drawing in software");
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
#endif
    return renderer;
}

}  // namespace

// Each failure undoes what was already set up, in reverse order. On success the returned object
// owns the window, the renderer and the hold on the video subsystem, and its destructor gives them
// back.
std::unique_ptr<WindowRenderer> WindowRenderer::Create(const std::string& title, SizeInt size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = CreateGpuRenderer(window);
    // Taken before the software fallback fills `renderer`, after which the two cases look alike.
    const bool accelerated = renderer != nullptr;
    if (!renderer) {
        // Straight into the window's own pixels: without this SDL would put an OpenGL
        // renderer behind them, the very thing left out.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    ForwardPageVisibility();
    return std::make_unique<WindowRenderer>(Key{}, window, renderer, accelerated);
}

// Keeps the side that limits the fit and derives the other, rounded to the nearest pixel. For 1000
// x 1000 at 9:16, 16000 > 9000, so the width becomes 563 (from 562.5) and x is 218, leaving 219
// pixels on the right. Both sides of `aspect` must be positive.
RectInt WindowRenderer::Letterbox(SizeInt output, SizeInt aspect) {
    if (output.width <= 0 || output.height <= 0) return {};
    // Compare in integers so an exact 9:16 window keeps every pixel.
    int width = output.width;
    int height = output.height;
    if (static_cast<int64_t>(output.width) * aspect.height >
        static_cast<int64_t>(output.height) * aspect.width) {
        width =
            static_cast<int>(std::lround(static_cast<double>(output.height) * aspect.width / aspect.height));
    } else {
        height =
            static_cast<int>(std::lround(static_cast<double>(output.width) * aspect.height / aspect.width));
    }
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

// 1600 x 900 is wider than 3:4 and gives 675 x 900 at x 462; 1080 x 1920 lies between the limits
// and is used whole. An empty output ends in Letterbox too, which returns an empty rectangle.
RectInt WindowRenderer::DrawingArea(SizeInt output) {
    const auto widerThan = [output](SizeInt aspect) {
        return static_cast<int64_t>(output.width) * aspect.height >
               static_cast<int64_t>(output.height) * aspect.width;
    };
    if (widerThan(WIDEST_ASPECT)) return Letterbox(output, WIDEST_ASPECT);
    if (!widerThan(TALLEST_ASPECT)) return Letterbox(output, TALLEST_ASPECT);
    return {0, 0, output.width, output.height};
}

WindowRenderer::WindowRenderer(Key, SDL_Window* window, SDL_Renderer* renderer, bool accelerated)
    : SdlRenderer(renderer), window_(window), accelerated_(accelerated) {
    // The art is drawn for a 1080 x 1920 screen: a smaller window shows no more of it than
    // half or a quarter of its pixels.
    SetMostHalvings(2);
    // The watch holds this raw address, so the object must stay where it is until the destructor
    // removes the watch.
    SDL_AddEventWatch(&WindowRenderer::WatchWindow, this);
}

WindowRenderer::~WindowRenderer() {
    // The watch goes first, so that no event raised by the teardown reaches this object. The
    // renderer must go before its window, hence here and not in the base destructor, which runs
    // after this body.
    SDL_DelEventWatch(&WindowRenderer::WatchWindow, this);
    DestroyRenderer();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RectInt WindowRenderer::view() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl(), &w, &h);
    return DrawingArea({w, h});
}

SizeInt WindowRenderer::OutputSize() const {
    RectInt v = view();
    return {v.width, v.height};
}

void WindowRenderer::BeginFrame(Color background) {
    SDL_RenderSetViewport(sdl(), nullptr);
    // A clip left from the last frame would cut the background fill below.
    SDL_RenderSetClipRect(sdl(), nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl(), &w, &h);
    const RectInt v = DrawingArea({w, h});
    Color32 c = Color32::From(background);
    // The bars are cleared only when there are any, and only the bars' black shows under
    // a see-through background.
    if (v.width != w || v.height != h || c.a < 255) {
        SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
        SDL_RenderClear(sdl());
    }
    SDL_Rect viewport{v.x, v.y, v.width, v.height};
    SDL_RenderSetViewport(sdl(), &viewport);
    // Four bytes a pixel: a 540 x 960 view is 2,073,600 bytes, and six of them stay below the 16
    // MiB floor, so the floor applies; at 1080 x 1920 six views come to 49,766,400 and exceed it.
    const size_t viewBytes = static_cast<size_t>(v.width) * static_cast<size_t>(v.height) * 4;
    SetUploadBudget(UPLOAD_BUDGET_SCREENS * viewBytes);
    SetScaledCopyBudget(std::max(SCALED_COPY_FLOOR_BYTES, SCALED_COPY_BUDGET_SCREENS * viewBytes));
    SDL_SetRenderDrawColor(sdl(), c.r, c.g, c.b, c.a);
    // An opaque background is written, not blended: blending it over black gives the same
    // pixels at several times the cost.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(sdl(), nullptr);
    // The draw blend mode persists in the renderer, so later see-through shapes would overwrite
    // what is under them without this.
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
}

int WindowRenderer::WatchWindow(void* self, SDL_Event* event) {
    auto* window = static_cast<WindowRenderer*>(self);
    if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(window->window_)) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_MOVED:
            case SDL_WINDOWEVENT_ENTER:
            case SDL_WINDOWEVENT_LEAVE:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                break;  // what it shows stays as it is
            default:
                // Unlisted events count as spoiling the picture: a needless redraw costs one
                // frame, a missed one leaves a stale window.
                window->shown_ = false;  // uncovered, shown, resized, restored...
        }
    } else if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        window->shown_ = false;
    }
    return 0;
}

void WindowRenderer::Present() {
    SdlRenderer::Present();
    shown_ = true;
    presentedSize_ = OutputSize();
}

bool WindowRenderer::StillShowsLastFrame() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    // The size is compared as well, which catches a changed drawing area even when no event has
    // reported it.
    return shown_ && OutputSize() == presentedSize_;
#endif
}

SDL_Surface* WindowRenderer::SoftwareTarget() const {
    // Asked for at each call because SDL invalidates the window surface when the window is
    // resized.
    return accelerated_ ? nullptr : SDL_GetWindowSurface(window_);
}

// Scales window units to output pixels, which differ on high-DPI screens, then subtracts the
// drawing area's corner. With an 800 x 600 window and 1600 x 1200 output the area is 900 x 1200 at
// x 350, so (400, 300) becomes (450, 600), its centre.
Vec2 WindowRenderer::WindowToScreen(Vec2 windowPoint) const {
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(sdl(), &outputW, &outputH);
    float scaleX = windowW > 0 ? static_cast<float>(outputW) / windowW : 1.0f;
    float scaleY = windowH > 0 ? static_cast<float>(outputH) / windowH : 1.0f;
    RectInt v = view();
    return {windowPoint.x * scaleX - v.x, windowPoint.y * scaleY - v.y};
}

void WindowRenderer::ToggleFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so a non-zero result
    // means either kind of full screen, and both switch back to the window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Error(std::string("cannot change to full screen: ") + SDL_GetError());
    }
}

}  // namespace engine
