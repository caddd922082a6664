#include "game/ui/StartUi.h"

#include "game/foundation/BrokenContent.h"
#include "game/foundation/InstantiateTemplate.h"
#include "game/ui/GameplayUi.h"

namespace game {

void BuildStartUi() {
    // The screens the game cannot show without are read before anything starts, so broken ones
    // stop the app at once instead of leaving it running with no screen.
    if (!RequireTemplates({START_UI_TEMPLATE, GAMEPLAY_UI_TEMPLATE})) return;
    InstantiateTemplate(START_UI_TEMPLATE);
}

}  // namespace game
