/*
 * Creates the gameplay interface by instantiating one template.
 */
#include "game/ui/GameplayUi.h"

#include "game/foundation/InstantiateTemplate.h"

namespace game {

void BuildGameplayUi() { InstantiateTemplate(GAMEPLAY_UI_TEMPLATE); }

}  // namespace game
