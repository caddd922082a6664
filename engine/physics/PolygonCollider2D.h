#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

/// A convex polygon: the hull of 3 to MAX_POLYGON_POINTS points (a concave outline is
/// filled in). Points that give no area, or too many of them, are content errors: the
/// collider is reported and takes part in nothing.
class PolygonCollider2D final : public Collider2D {
public:
    /// Corners in the object's local units, relative to `offset`.
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void VisitFields(FieldVisitor& v) override;
    ColliderShape ShapeFor(Vec2 worldScale) const override;
};

}  // namespace engine
