/*
 * Passes the touch to the base handler, then calls OnAction.
 */
#include "game/play/objects/KeyObject.h"

namespace game {

void KeyObject::OnInteracPlayer(PlayerController& player) {
    Object::OnInteracPlayer(player);
    OnAction();
}

}  // namespace game
