/*
 * Calls frame until it returns false and then finish once, either from the browser's animation
 * callbacks or in a plain loop.
 */
#include "engine/platform/MainLoop.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

struct PageLoop {
    std::function<bool()> frame;
    std::function<int()> finish;
};

void OnAnimationFrame(void* data) {
    auto* loop = static_cast<PageLoop*>(data);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    // The status is saved in a local so that loop can be freed before the exit, which ends the
    // program.
    const int status = loop->finish();
    delete loop;
    emscripten_force_exit(status);
}

}  // namespace

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
    // The loop outlives this call: the browser calls it back until it ends.
    auto* loop = new PageLoop{std::move(frame), std::move(finish)};
    // A rate of 0 selects requestAnimationFrame, and true makes Emscripten unwind out of this
    // call, so the return below is not reached.
    emscripten_set_main_loop_arg(OnAnimationFrame, loop, 0, true);
    return 0;
}

bool HostPacesFrames() { return true; }

#else

int RunMainLoop(std::function<bool()> frame, std::function<int()> finish) {
    while (frame()) {
    }
    return finish();
}

bool HostPacesFrames() { return false; }

#endif

}  // namespace engine
