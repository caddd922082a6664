#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// The most corners a polygon collider may have (the collision engine's own limit).
inline constexpr int MAX_POLYGON_POINTS = 8;

/// A collider's shape in the frame of its object (world units, offset and world scale
/// applied, rotation not), as the collision engine is to build it.
struct ColliderShape {
    enum class Kind : uint8_t {
        None,     ///< no area (a zero size or scale): takes part in nothing, quietly
        Invalid,  ///< content that cannot be built; reported once when it appears
        Box,
        Circle,
        Polygon,
    };

    Kind kind = Kind::None;
    Vec2 center;    ///< box and circle
    Vec2 halfSize;  ///< box
    float radius = 0;  ///< circle
    std::array<Vec2, MAX_POLYGON_POINTS> points{};  ///< polygon: a convex hull, counter-clockwise
    int pointCount = 0;

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
