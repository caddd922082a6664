#pragma once

namespace game {

/// Builds the world half of the scene "Gameplay": the street and its layers, the run
/// controllers, the cat and the watcher.
void BuildGameplayWorld();

}  // namespace game
