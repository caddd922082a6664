#include "game/ui/GameplayUi.h"

#include "engine/core/GameObject.h"
#include "game/foundation/InstantiateTemplate.h"
#include "game/play/objects/HiddenObject.h"
#include "game/ui/UIController.h"

namespace game {

void BuildGameplayUi() {
    engine::GameObject* canvas = InstantiateTemplate(GAMEPLAY_UI_TEMPLATE);
    if (!canvas) return;
    engine::GameObject* overlay = InstantiateTemplate(HIDDEN_OBJECT_TEMPLATE, canvas);
    if (!overlay) return;
    // It hides part of the street, never the buttons and popups drawn over it.
    overlay->SetAsFirstSibling();
    UIController::Instance()->hiddenObject = overlay->GetComponent<HiddenObject>();
}

}  // namespace game
