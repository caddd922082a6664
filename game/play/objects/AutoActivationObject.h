#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/play/objects/Object.h"

namespace engine {
class AudioSource;
class Collider2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// A timed trap: when the cat reaches it, cover drops into the street beside it and hides
/// whoever is under it from then on.
class AutoActivationObject : public Object {
public:
    /// The falling cover's collider, off until it lands.
    engine::Ref<engine::Collider2D> coll;
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::AudioSource> audioSource;

    /// Disables the cover's collider.
    void OnInit() override;
    /// The drop, as a routine for the run controller to run: waits for the cat to reach
    /// the trap's distance, plays "fall", and makes the cover solid 0.2 s of game time later.
    engine::Routine OnActive();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
