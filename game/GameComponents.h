#pragma once

namespace game {

/// Gives every game component type the name its templates use, before any template is read.
/// Calling it again does nothing.
void RegisterGameComponents();

}  // namespace game
