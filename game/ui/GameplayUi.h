#pragma once

namespace game {

/// The canvas of the scene "Gameplay": the hidden-object overlay behind everything, the
/// UI hub, every panel and the shared UI objects.
inline constexpr const char* GAMEPLAY_UI_TEMPLATE = "UI/Canvas";

/// Builds the interface half of the scene "Gameplay" from that template.
void BuildGameplayUi();

}  // namespace game
