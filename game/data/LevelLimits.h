#pragma once

#include "game/data/Level.h"

#include <cstddef>
#include <string>

namespace game {

/// What a street can hold. The shipped streets stay far inside (under 400 units, under 100
/// placements, at most 2 at one spot); content beyond is refused as it loads, since a street a
/// million units long or thousands of objects on one spot only stall the game and its checker.
struct LevelLimits {
    /// World units from the start to the finish line; also the bound of every placement and of
    /// the distance at which a scan starts.
    static constexpr float MAX_TOTAL_DISTANCE = 10000.0f;
    static constexpr std::size_t MAX_PLACEMENTS = 2000;
    /// Placements at exactly the same distance.
    static constexpr std::size_t MAX_AT_ONE_SPOT = 8;
    static constexpr std::size_t MAX_SCANS = 200;
    static constexpr std::size_t MAX_SCAN_NUMBERS = 8;
    /// Bound of every scan number after the first (seconds and kinds).
    static constexpr float MAX_SCAN_VALUE = 1000.0f;
};

/// "" when `level` fits the limits; otherwise one line saying what does not, e.g.
/// "level 3: totalDistance 1e+09 is out of range [0, 10000]". Parses its strings on the way.
std::string CheckLevelLimits(Level& level);

}  // namespace game
