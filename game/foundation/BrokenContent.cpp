/*
 * Turns unreadable content into a logged error and a quit request with a fixed exit status.
 */
#include "game/foundation/BrokenContent.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/serial/TemplateLibrary.h"

namespace game {

void StopForBrokenContent(std::string_view line) {
    engine::Log::Error(line);
    engine::Engine::Get().RequestQuit(BROKEN_CONTENT);
}

// Paths after the first failure are not tried; an empty list gives true.
bool RequireTemplates(std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) {
        std::string error;
        if (!engine::Engine::Get().templates().Load(path, &error)) {
            StopForBrokenContent(error);
            return false;
        }
    }
    return true;
}

}  // namespace game
