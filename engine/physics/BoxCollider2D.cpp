/*
 * Serializes a box collider and scales its size and offset into a shape.
 */
#include "engine/serial/FieldVisitor.h"
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Field("size", size);
}

ColliderShape BoxCollider2D::ShapeFor(Vec2 worldScale) const {
    ColliderShape shape;
    Vec2 half{std::fabs(size.x * worldScale.x) * 0.5f, std::fabs(size.y * worldScale.y) * 0.5f};
    // Zero or NaN extents leave the shape as default-constructed. Mirroring passes: size 2 at
    // scale -3 gives half 3, while the offset keeps its sign.
    if (!(half.x > 0 && half.y > 0)) return shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = {offset.x * worldScale.x, offset.y * worldScale.y};
    shape.halfSize = half;
    return shape;
}

}  // namespace engine
