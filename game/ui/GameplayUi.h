#pragma once

namespace game {

/// Builds the interface half of the scene "Gameplay": the canvas, the UI hub and its panels.
void BuildGameplayUi();

}  // namespace game
