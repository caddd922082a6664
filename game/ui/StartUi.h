#pragma once

namespace game {

/// The canvas of the start scene: the loading bar and its controller.
inline constexpr const char* START_UI_TEMPLATE = "UI/LoadingScence";

/// Builds the start scene: the loading screen, which then switches to "Gameplay".
void BuildStartUi();

}  // namespace game
