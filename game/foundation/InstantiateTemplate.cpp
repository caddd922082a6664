/*
 * Loads a template from the engine's library and copies it, so callers change their own object and
 * not the shared template; a failed load yields nullptr, which callers must check.
 */
#include "game/foundation/InstantiateTemplate.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/serial/TemplateLibrary.h"

namespace game {

engine::GameObject* InstantiateTemplate(std::string_view path, engine::GameObject* parent) {
    std::string error;
    const engine::GameObject* tmpl = engine::Engine::Get().templates().Load(path, &error);
    if (!tmpl) {
        engine::Log::Error(error);
        return nullptr;
    }
    return engine::Instantiate(*tmpl, parent);
}

}  // namespace game
