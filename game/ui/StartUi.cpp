#include "game/ui/StartUi.h"

#include "game/foundation/BrokenContent.h"
#include "game/foundation/InstantiateTemplate.h"
#include "game/ui/GameplayUi.h"

namespace game {

bool RequireGameTemplates() {
    return RequireTemplates({START_UI_TEMPLATE,
                             GAMEPLAY_UI_TEMPLATE,
                             {"Characters/Cat", "PlayerController"},
                             {"Characters/enermy", "Enermy"},
                             {"Characters/Pet", "PetController"},
                             {"UI/Gold", "Image"}});
}

void BuildStartUi() {
    // What the game cannot show or play without is read before anything starts, so broken
    // content stops the app at once instead of leaving it running with no screen or no end.
    if (!RequireGameTemplates()) return;
    InstantiateTemplate(START_UI_TEMPLATE);
}

}  // namespace game
