#include "engine/platform/PageVisibility.h"

#ifdef __EMSCRIPTEN__
#include <SDL_events.h>
#include <emscripten/html5.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* change, void*) {
    SDL_Event event{};
    event.type = change->hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    // A hidden page gets no more animation frames: the app's event filter sees this at once.
    SDL_PushEvent(&event);
    return EM_FALSE;
}

}  // namespace

void ForwardPageVisibility() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
}

#else

void ForwardPageVisibility() {}

#endif

}  // namespace engine
