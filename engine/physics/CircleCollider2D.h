#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle; under an uneven scale it takes the larger of the two scales.
class CircleCollider2D final : public Collider2D {
public:
    /// In the object's local units.
    float radius = 0.5f;

    void VisitFields(FieldVisitor& v) override;
    ColliderShape ShapeFor(Vec2 worldScale) const override;
};

}  // namespace engine
