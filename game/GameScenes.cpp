/*
 * Gives the scene manager one builder per scene name; each ignores the Scene it is passed and sets
 * up services or world first, then the interface.
 */
#include "game/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/GameplayWorld.h"
#include "game/services/AppServices.h"
#include "game/ui/GameplayUi.h"
#include "game/ui/StartUi.h"

namespace game {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(START_SCENE, [](engine::Scene&) {
        BuildAppServices();
        BuildStartUi();
    });
    scenes.Register(GAMEPLAY_SCENE, [](engine::Scene&) {
        BuildGameplayWorld();
        BuildGameplayUi();
    });
}

}  // namespace game
