#pragma once

#include "game/play/objects/Object.h"

namespace game {

/// A slippery spot: a cat that stops on it slides back; a running one only sounds different.
class SlipObject : public Object {
public:
    /// How fast a seated cat slides back, world units per second (template).
    float sliceSpeed = 2.0f;

    void OnInteracPlayer(PlayerController& player) override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
