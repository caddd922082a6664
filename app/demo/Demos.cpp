/*
 * Ties the demo's name to its builder, which runs when the scene of that name is loaded.
 */
#include "app/demo/Demos.h"

#include "app/demo/EngineDemo.h"
#include "engine/core/SceneManager.h"

namespace app {

bool IsDemo(std::string_view name) {
    return name == ENGINE_DEMO;
}

void RegisterDemoScenes(engine::SceneManager& scenes) {
    scenes.Register(ENGINE_DEMO, [](engine::Scene&) { BuildEngineDemo(); });
}

}  // namespace app
