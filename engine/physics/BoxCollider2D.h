#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// An axis-aligned box in the object's frame, turned with the object.
class BoxCollider2D final : public Collider2D {
public:
    /// Width and height in the object's local units.
    Vec2 size{1, 1};

    void VisitFields(FieldVisitor& v) override;
    ColliderShape ShapeFor(Vec2 worldScale) const override;
};

}  // namespace engine
