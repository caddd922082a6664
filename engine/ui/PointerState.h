#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The primary pointer as the UI reads it in one frame: where it is, in screen pixels
/// (origin at the top-left, y down), and whether it went down, is held or went up.
struct PointerState {
    Vec2 position;
    bool down = false;  ///< went down this frame
    bool held = false;  ///< is down, including the frame it went down
    bool up = false;    ///< went up this frame
    float scroll = 0;   ///< wheel notches turned this frame, away from the player positive
};

}  // namespace engine
