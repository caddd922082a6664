#pragma once

#include "engine/core/Ref.h"
#include "game/play/objects/Object.h"

namespace engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// A parked car: bumped by the cat it drives off along the street until it meets the
/// finish line (an obstacle with id 0). The run's pausing freezes it.
class MoveObject : public Object {
public:
    /// Driving speed along x, world units per second (template, signed).
    float speed = 2.0f;
    bool isMove = false;
    /// The child skeleton ("animation" while driving), when the template has one.
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::AudioSource> audioSource;

    /// One step of driving, while `isMove`.
    void OnAction() override;
    void OnDisableObject() override;
    void OnInteracPlayer(PlayerController& player) override;
    void OnInteracNonPlayer(engine::Collider2D& collider) override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    /// A car back from the pool is parked again: it waits for its own bump.
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
