/*
 * Serializes a circle collider and scales its radius and offset into a shape.
 */
#include "engine/serial/FieldVisitor.h"
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Field("radius", radius);
}

ColliderShape CircleCollider2D::ShapeFor(Vec2 worldScale) const {
    ColliderShape shape;
    // Radius 0.5 at scale (2, -3) gives 1.5; a zero, negative or NaN result leaves the shape as
    // default-constructed.
    float r = radius * std::max(std::fabs(worldScale.x), std::fabs(worldScale.y));
    if (!(r > 0)) return shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = {offset.x * worldScale.x, offset.y * worldScale.y};
    shape.radius = r;
    return shape;
}

}  // namespace engine
