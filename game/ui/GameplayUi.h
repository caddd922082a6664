#pragma once

namespace game {

/// The canvas of the scene "Gameplay": the UI hub, every panel and the shared UI objects.
inline constexpr const char* GAMEPLAY_UI_TEMPLATE = "UI/Canvas";

/// Builds the interface half of the scene "Gameplay": the canvas, the UI hub and its panels.
void BuildGameplayUi();

}  // namespace game
