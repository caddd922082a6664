#include "engine/serial/FieldVisitor.h"
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/physics/ConvexHull.h"

namespace engine {

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Field("points", points);
}
namespace {

// The collision engine merges corners closer than a quarter of this and rejects polygons
// whose area is not clearly above zero; staying well clear of both keeps it from
// aborting on content.
constexpr float MIN_CORNER_DISTANCE = 0.01f;  ///< world units
constexpr float MIN_AREA = 1e-4f;             ///< square world units

}  // namespace

ColliderShape PolygonCollider2D::ShapeFor(Vec2 worldScale) const {
    ColliderShape shape;
    if (worldScale.x == 0 || worldScale.y == 0) return shape;
    shape.kind = ColliderShape::Kind::Invalid;
    int count = static_cast<int>(points.size());
    if (count < 3 || count > MAX_POLYGON_POINTS) return shape;

    std::array<Vec2, MAX_POLYGON_POINTS> scaled;
    for (int i = 0; i < count; ++i) {
        Vec2 p = points[static_cast<size_t>(i)] + offset;
        scaled[static_cast<size_t>(i)] = {p.x * worldScale.x, p.y * worldScale.y};
        if (!std::isfinite(scaled[static_cast<size_t>(i)].x) || !std::isfinite(scaled[static_cast<size_t>(i)].y)) {
            return shape;
        }
    }
    int corners = ConvexHull(scaled.data(), count, MIN_CORNER_DISTANCE, shape.points);
    if (corners < 3 || !(PolygonArea(shape.points.data(), corners) > MIN_AREA)) {
        shape.points = {};
        return shape;
    }
    shape.kind = ColliderShape::Kind::Polygon;
    shape.pointCount = corners;
    return shape;
}

}  // namespace engine
