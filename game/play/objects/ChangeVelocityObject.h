#pragma once

#include "game/play/objects/Object.h"

namespace game {

/// A speed zone: the cat inside it runs at its start speed plus `bonusSpeed`. The zone with
/// id 404 (the endless run's stand-in for the hint marker) also keeps the cat and pet running.
class ChangeVelocityObject : public Object {
public:
    /// Added to the cat's start speed, world units per second (template); negative slows.
    float bonusSpeed = 0.0f;
    /// The zone that also plays "run" on the cat and the pet.
    static constexpr std::int32_t KEEP_RUNNING_ID = 404;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void KeepRunning(PlayerController& cat);
};

}  // namespace game
