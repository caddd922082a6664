#include "app/SdlEventPump.h"

#include <SDL.h>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

namespace app {
namespace {

/// Runs inside SDL's event push, before the event is queued: a phone may suspend the app
/// right after announcing the background, so the save cannot wait for the next poll.
int SDLCALL FilterLifecycle(void* userdata, SDL_Event* event) {
    auto* app = static_cast<Application*>(userdata);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
            app->SetPaused(true);
            return 0;
        case SDL_APP_DIDENTERFOREGROUND:
            app->SetPaused(false);
            return 0;
        default:
            return 1;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(engine::Engine& engine, Application& app, float screenWidth, float screenHeight)
    : engine_(engine), app_(app) {
    engine_.input().SetScreenSize(screenWidth, screenHeight);
    SDL_SetEventFilter(FilterLifecycle, &app_);
}

SdlEventPump::~SdlEventPump() { SDL_SetEventFilter(nullptr, nullptr); }

void SdlEventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                engine_.RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app_.SetPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.SetPaused(false);
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    engine_.input().SetScreenSize(static_cast<float>(event.window.data1),
                                                  static_cast<float>(event.window.data2));
                }
                break;
            default:
                engine_.input().HandleSdlEvent(event);
                break;
        }
    }
}

}  // namespace app
