#include "app/SdlEventPump.h"

#include <SDL.h>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/WindowRenderer.h"

namespace app {
namespace {

/// Runs inside SDL's event push, before the event is queued: a phone may suspend the app
/// right after announcing the background, so the save cannot wait for the next poll.
int SDLCALL FilterLifecycle(void* userdata, SDL_Event* event) {
    auto* app = static_cast<Application*>(userdata);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
            app->SetPaused(true);
            // Zero drops the event, so `Poll` never sees it and the pause is not applied twice.
            return 0;
        case SDL_APP_DIDENTERFOREGROUND:
            app->SetPaused(false);
            return 0;
        default:
            return 1;
    }
}

}  // namespace

void SdlEventPump::ToDrawingArea(SDL_Event& event, const engine::WindowRenderer& window) {
    const auto toScreen = [&window](Sint32& x, Sint32& y) {
        const engine::Vec2 p = window.WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
        x = static_cast<Sint32>(p.x);
        y = static_cast<Sint32>(p.y);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            toScreen(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            toScreen(event.motion.x, event.motion.y);
            break;
        default:
            // Fingers are fractions of the drawing area already: SDL's renderer maps them onto
            // the viewport it draws into, which is the drawing area.
            break;
    }
}

SdlEventPump::SdlEventPump(engine::Engine& engine, Application& app, engine::WindowRenderer& window,
                           bool feedsGame)
    : engine_(engine), app_(app), window_(window), feedsGame_(feedsGame) {
    if (feedsGame_) SDL_SetEventFilter(FilterLifecycle, &app_);
}

SdlEventPump::~SdlEventPump() {
    SDL_SetEventFilter(nullptr, nullptr);
}

void SdlEventPump::Poll() {
    engine::Input& input = engine_.input();
    engine::SizeInt screen = window_.OutputSize();
    input.SetScreenSize(static_cast<float>(screen.width), static_cast<float>(screen.height));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine_.RequestQuit();
            continue;
        }
        if (!feedsGame_) continue;
        switch (event.type) {
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app_.SetPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.SetPaused(false);
                break;
            default:
                ToDrawingArea(event, window_);
                input.HandleSdlEvent(event);
                break;
        }
    }
}

}  // namespace app
