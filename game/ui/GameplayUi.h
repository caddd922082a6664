#pragma once

namespace game {

/// The canvas of the scene "Gameplay": the UI hub, every panel and the shared UI objects.
inline constexpr const char* GAMEPLAY_UI_TEMPLATE = "UI/Canvas";
/// The hidden-object overlay, placed on that canvas behind every panel.
inline constexpr const char* HIDDEN_OBJECT_TEMPLATE = "UI/HiddenObject";
/// The dialog that asks before the game closes.
inline constexpr const char* QUIT_POPUP_TEMPLATE = "UI/QuitPopup";

/// Builds the interface half of the scene "Gameplay": the canvas, the UI hub and its panels,
/// and the hidden-object overlay the hub holds.
void BuildGameplayUi();

}  // namespace game
