#include "game/ui/StartUi.h"

#include "game/foundation/InstantiateTemplate.h"

namespace game {

void BuildStartUi() { InstantiateTemplate(START_UI_TEMPLATE); }

}  // namespace game
