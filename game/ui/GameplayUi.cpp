#include "game/ui/GameplayUi.h"

#include "engine/core/GameObject.h"
#include "game/foundation/InstantiateTemplate.h"
#include "game/play/objects/HiddenObject.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/QuitPopup.h"

namespace game {

void BuildGameplayUi() {
    engine::GameObject* canvas = InstantiateTemplate(GAMEPLAY_UI_TEMPLATE);
    if (!canvas) return;
    engine::GameObject* overlay = InstantiateTemplate(HIDDEN_OBJECT_TEMPLATE, canvas);
    if (!overlay) return;
    // It hides part of the street, never the buttons and popups drawn over it.
    overlay->SetAsFirstSibling();
    UIController::Instance()->hiddenObject = overlay->GetComponent<HiddenObject>();
    if (engine::GameObject* quit = InstantiateTemplate(QUIT_POPUP_TEMPLATE, canvas)) {
        UIController::Instance()->quitPopup = quit->GetComponent<QuitPopup>();
    }
}

}  // namespace game
