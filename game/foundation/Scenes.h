#pragma once

namespace game {

/// The start scene, which holds the loading bar.
inline constexpr const char* START_SCENE = "Start";
/// The scene of the home screen, every panel and the level run.
inline constexpr const char* GAMEPLAY_SCENE = "Gameplay";

}  // namespace game
