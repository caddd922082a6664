#pragma once

namespace game {

/// The canvas of the start scene: the loading bar and its controller.
inline constexpr const char* START_UI_TEMPLATE = "UI/LoadingScence";

/// Loads the templates the game cannot show or play without: the interfaces, and what a run is
/// built from (the cat, the watcher, the pet, the coins a win counts out). The first that is
/// missing or broken stops the app as broken content, and the result is false.
bool RequireGameTemplates();

/// Builds the start scene: the loading screen, which then switches to "Gameplay".
void BuildStartUi();

}  // namespace game
