#include "game/play/GameplayWorld.h"

namespace game {

void BuildGameplayWorld() {}

}  // namespace game
