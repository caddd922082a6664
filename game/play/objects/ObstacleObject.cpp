/*
 * Runs OnInit on the first enable only, not on reuse.
 */
#include "game/play/objects/ObstacleObject.h"

namespace game {

void ObstacleObject::OnEnable() {
    if (initialised) return;
    initialised = true;
    OnInit();
}

}  // namespace game
