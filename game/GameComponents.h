#pragma once

namespace game {

/// Gives every game component type the name its templates use. Call once at start-up,
/// before any template is read.
void RegisterGameComponents();

}  // namespace game
