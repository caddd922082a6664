/*
 * Ends the app with a fixed exit status when content it depends on cannot be used. The template
 * check goes through its entries in order and stops at the first bad one. Quitting is only
 * requested, so control returns to the caller, who must act on the false result.
 */
#include "game/foundation/BrokenContent.h"

#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/serial/TemplateLibrary.h"

namespace game {
namespace {

// Looks at the object's own components only; one held by a child does not count.
bool HasComponentNamed(const engine::GameObject& object, std::string_view name) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        if (engine::ComponentTypes::NameOf(*object.GetComponentAt(i)) == name) return true;
    }
    return false;
}

}  // namespace

void StopForBrokenContent(std::string_view line) {
    engine::Log::Error(line);
    StopForBrokenContent();
}

void StopForBrokenContent() { engine::Engine::Get().RequestQuit(BROKEN_CONTENT); }

bool RequireTemplates(std::initializer_list<RequiredTemplate> required) {
    for (const RequiredTemplate& entry : required) {
        std::string error;
        const engine::GameObject* loaded = engine::Engine::Get().templates().Load(entry.path, &error);
        if (!loaded) {
            StopForBrokenContent(error);
            return false;
        }
        // With no component named, a template that loads is enough.
        if (entry.rootComponent.empty() || HasComponentNamed(*loaded, entry.rootComponent)) continue;
        StopForBrokenContent(std::string(entry.path) + ".json: the root has no " +
                             std::string(entry.rootComponent));
        return false;
    }
    return true;
}

}  // namespace game
