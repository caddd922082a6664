#pragma once

#include "game/play/objects/Object.h"

namespace game {

/// Sliding ground: pushes the cat back all the time it is on it, running or seated.
class SliceObject : public Object {
public:
    /// How fast the ground pushes the cat back, world units per second (template).
    float sliceSpeed = 2.0f;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace game
