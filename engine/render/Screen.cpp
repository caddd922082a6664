/*
 * Answers screen queries from the current render system, looked up afresh on each call, so nothing
 * is cached here.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderSystem.h"

namespace engine {

int Screen::width() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->screenSize().width : DESIGN_WIDTH;
}

int Screen::height() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->screenSize().height : DESIGN_HEIGHT;
}

Rect Screen::safeArea() {
    RenderSystem* system = RenderSystem::Current();
    // Without a system this spans 1080 by 1920 from the origin, matching width() and height().
    return system ? system->safeArea() : Rect{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT};
}

}  // namespace engine
