/*
 * Drains SDL's queue once per `Poll` and turns pointer positions from window space into
 * drawing-area space before the engine's input sees them. Pausing has two routes: focus changes
 * are handled in `Poll`, while background and foreground announcements are caught by a filter that
 * SDL calls as the event is pushed. The filter holds a pointer to the application, so it is
 * installed in the constructor and cleared in the destructor. With `feedsGame_` false neither
 * route is active and a quit request is the only event acted on.
 */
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

SdlEventPump::SdlEventPump(engine::Engine& engine, Application& app, engine::WindowRenderer& window, bool feedsGame)
    : engine_(engine), app_(app), window_(window), feedsGame_(feedsGame) {
    // The filter gets the application as its userdata, so the application must outlive this pump.
    if (feedsGame_) SDL_SetEventFilter(FilterLifecycle, &app_);
}

// SDL has one filter slot, and this empties it even if this pump installed nothing.
SdlEventPump::~SdlEventPump() { SDL_SetEventFilter(nullptr, nullptr); }

void SdlEventPump::Poll() {
    engine::Input& input = engine_.input();
    engine::SizeInt screen = window_.OutputSize();
    // Set before the loop, so input knows the current size when the first event arrives.
    input.SetScreenSize(static_cast<float>(screen.width), static_cast<float>(screen.height));
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            engine_.RequestQuit();
            continue;
        }
        // The loop still runs to the end of the queue here, so unused events do not pile up.
        if (!feedsGame_) continue;
        switch (event.type) {
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app_.SetPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.SetPaused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Window points become drawing-area pixels, past the letterbox bars.
                engine::Vec2 p = window_.WindowToScreen(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                event.button.x = static_cast<Sint32>(p.x);
                event.button.y = static_cast<Sint32>(p.y);
                input.HandleSdlEvent(event);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Fingers come in 0..1 of the whole window; the game's are of the drawing area.
                int width = 0, height = 0;
                // Finger fractions are scaled by the window size in points, the unit
                // `WindowToScreen` is given for the mouse too.
                SDL_GetWindowSize(window_.window(), &width, &height);
                engine::Vec2 p = window_.WindowToScreen(
                    {event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)});
                // Back to fractions, now of the drawing area: pixel 270 of a width of 540 becomes
                // 0.5. A zero size skips the division and leaves the window fractions.
                if (screen.width > 0 && screen.height > 0) {
                    event.tfinger.x = p.x / static_cast<float>(screen.width);
                    event.tfinger.y = p.y / static_cast<float>(screen.height);
                }
                input.HandleSdlEvent(event);
                break;
            }
            case SDL_MOUSEMOTION: {
                engine::Vec2 p = window_.WindowToScreen(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                event.motion.x = static_cast<Sint32>(p.x);
                event.motion.y = static_cast<Sint32>(p.y);
                input.HandleSdlEvent(event);
                break;
            }
            default:
                input.HandleSdlEvent(event);
                break;
        }
    }
}

}  // namespace app
