/*
 * Starts the fill's sound once and returns plain data, which the caller samples through At.
 */
#include "game/ui/BarFill.h"

#include "game/feedback/SoundController.h"

namespace game {

BarFill StartBarFill(float from, float to, float whole) {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::FILL_BAR);
    return {from, to, whole};
}

}  // namespace game
