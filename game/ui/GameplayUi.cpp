#include "game/ui/GameplayUi.h"

namespace game {

void BuildGameplayUi() {}

}  // namespace game
