/*
 * Moves the main camera to a height by tween, doing nothing when there is no camera.
 */
#include "game/ui/StreetCamera.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/services/Ultils.h"

namespace game {

void MoveCameraTo(float y, float seconds, bool cutShort) {
    engine::Camera* camera = Ultils::MainCam();
    if (!camera) return;
    // Kill is given the transform rather than one particular tween.
    if (cutShort) engine::Tweens::Kill(camera->transform());
    engine::Tweens::MoveY(camera->transform(), y, seconds);
}

}  // namespace game
