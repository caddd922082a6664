#pragma once

#include "engine/physics/LayerMask.h"

namespace game {

/// Collider layers of the run. The watcher's vision cones cast against PLAYER, COVER and
/// BIRD, so the first of those a ray meets decides what it sees; everything else the cat
/// touches (coins, items, zones) sits on PICKUP, which rays pass through.
struct PhysicsLayers {
    static constexpr int DEFAULT = 0;
    static constexpr int PLAYER = 8;
    /// Obstacles and street furniture: they stop vision rays.
    static constexpr int COVER = 9;
    static constexpr int PICKUP = 10;
    static constexpr int BIRD = 11;

    /// What a vision cone sees.
    static constexpr engine::LayerMask VISION_MASK =
        engine::LayerBit(PLAYER) | engine::LayerBit(COVER) | engine::LayerBit(BIRD);
};

}  // namespace game
