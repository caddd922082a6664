#include "game/play/GameplayTravelController.h"

#include "engine/core/GameObject.h"

namespace game {

void GameplayTravelController::OnInit() {
    gameObject()->SetActive(true);
    isInPortal = true;
}

}  // namespace game
