#pragma once

namespace engine {
class SceneManager;
}

namespace game {

/// Registers the builders of the game's scenes (their names are in game/foundation/Scenes.h).
/// The one place that puts the world, the screens and the services together.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace game
