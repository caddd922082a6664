/*
 * Plays a bird that blocks until OnAction startles it. OnEnable poses it on its box and turns its
 * collider on; OnAction starts "take", plays the sound and turns the collider off at once. When
 * "take" completes, the listener deactivates the object, and the next OnEnable makes it ready
 * again.
 */
#include "game/play/objects/RealBirdObject.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/feedback/SoundController.h"

namespace game {

void RealBirdObject::Awake() {
    anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    col = gameObject()->GetComponent<engine::Collider2D>();
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void RealBirdObject::OnEnable() {
    engine::SkeletonAnimation* skeleton = anim.Get();
    if (skeleton && skeleton->Initialize()) {
        // The subscription outlives disabling, so it is made once; the pose and the animation
        // below are reset on each enabling.
        if (!subscribed) {
            subscribed = true;
            skeleton->state().onComplete.AddListener(
                [this](engine::TrackEntry& entry) { OnAnimationComplete(entry); });
        }
        skeleton->state().ClearTracks();
        skeleton->skeleton().SetToSetupPose();
        skeleton->state().SetAnimation(0, "idle_metalbox", false);
    }
    if (engine::Collider2D* collider = col.Get()) collider->SetEnabled(true);
}

void RealBirdObject::OnAction() {
    if (engine::SkeletonAnimation* skeleton = anim.Get()) skeleton->state().SetAnimation(0, "take", false);
    SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::BIRD_FLY_AWAY, false);
    // The collider goes before the flight ends, so nothing is blocked while "take" still plays.
    if (engine::Collider2D* collider = col.Get()) collider->SetEnabled(false);
}

void RealBirdObject::OnDisableObject() {
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
}

void RealBirdObject::OnAnimationComplete(engine::TrackEntry& entry) {
    // Completion of "idle_metalbox" also arrives here and must not hide the bird.
    if (entry.animationName() == "take") gameObject()->SetActive(false);
}

}  // namespace game
