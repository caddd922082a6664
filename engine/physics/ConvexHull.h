#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

/// The convex hull of `count` points (at most MAX_POLYGON_POINTS), counter-clockwise,
/// without collinear corners; points closer than `weldDistance` to an earlier one count
/// once. Writes the corners to `out` and returns how many there are (0 to `count`).
int ConvexHull(const Vec2* points, int count, float weldDistance, std::array<Vec2, MAX_POLYGON_POINTS>& out);

/// The area enclosed by a counter-clockwise polygon.
float PolygonArea(const Vec2* points, int count);

}  // namespace engine
