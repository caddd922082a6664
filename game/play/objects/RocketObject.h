#pragma once

#include "game/play/objects/Object.h"

namespace game {

/// A rocket to ride: the cat that touches it rides off at `bonusSpeed` extra.
class RocketObject : public Object {
public:
    /// Extra speed of the ride, world units per second (template).
    float bonusSpeed = 5.0f;

    void OnInteracPlayer(PlayerController& player) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
