#pragma once

namespace game {

/// The canvas of the scene "Gameplay": the UI hub, every panel and the shared UI objects.
inline constexpr const char* GAMEPLAY_UI_TEMPLATE = "UI/Canvas";
/// The hidden-object overlay, placed on that canvas behind every panel.
inline constexpr const char* HIDDEN_OBJECT_TEMPLATE = "UI/HiddenObject";

/// Builds the interface half of the scene "Gameplay": the canvas, the UI hub and its panels,
/// and the hidden-object overlay the hub holds.
void BuildGameplayUi();

}  // namespace game
