#include "game/foundation/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/play/GameplayWorld.h"
#include "game/ui/GameplayUi.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
    // The start scene's loading bar arrives with the start-up screens.
    scenes.Register(START_SCENE, [](engine::Scene&) {});
    scenes.Register(GAMEPLAY_SCENE, [](engine::Scene&) {
        BuildGameplayWorld();
        BuildGameplayUi();
    });
}

}  // namespace game
