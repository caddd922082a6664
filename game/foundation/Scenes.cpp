#include "game/foundation/Scenes.h"

#include "engine/core/SceneManager.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
    // The scenes' contents arrive with the loading bar and the level run.
    scenes.Register(START_SCENE, [](engine::Scene&) {});
    scenes.Register(GAMEPLAY_SCENE, [](engine::Scene&) {});
}

}  // namespace game
