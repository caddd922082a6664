#pragma once

namespace game {

/// Seconds the camera takes to a new height when a screen frames the street: a run
/// starting, a wearer being dressed.
inline constexpr float CAMERA_MOVE_TIME = 0.5f;

/// Tweens the main camera to world height `y` over `seconds`; with `cutShort`, a move under
/// way stops first. Nothing without a camera.
void MoveCameraTo(float y, float seconds = CAMERA_MOVE_TIME, bool cutShort = false);

}  // namespace game
