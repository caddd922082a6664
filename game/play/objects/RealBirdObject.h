#pragma once

#include "engine/core/Ref.h"
#include "game/play/objects/Object.h"

namespace engine {
class AudioSource;
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

/// A bird on a box: it looks like cover, but when one of the watcher's rays meets it the
/// bird flies off and its collider stops stopping rays, so the cat behind it is seen.
class RealBirdObject : public Object {
public:
    /// The child skeleton ("idle_metalbox", "take"), its own collider and audio source.
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::AudioSource> audioSource;

    /// Startled by a ray: flies off, and rays pass from now on.
    void OnAction() override;
    void OnDisableObject() override;

protected:
    void Awake() override;
    /// Back on its box, solid again (a pooled bird is reused).
    void OnEnable() override;

private:
    void OnAnimationComplete(engine::TrackEntry& entry);

    bool subscribed = false;
};

}  // namespace game
