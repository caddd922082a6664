/*
 * Drops a cover when the run reaches the trap's own distance, without the cat touching anything.
 * `OnEnable` puts the trap back to "idle" with its collider off, and `OnActive` then waits, plays
 * the fall and turns the collider on. The routine can outlast the trap, so it looks again after
 * each wait before touching any member.
 */
#include "game/play/objects/AutoActivationObject.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Waits.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/Vibration.h"
#include "game/play/GameplayController.h"

namespace game {
namespace {

/// From the start of "fall" until the cover is down, game seconds.
constexpr float LANDING_TIME = 0.2f;

}  // namespace

void AutoActivationObject::Awake() {
    coll = gameObject()->GetComponentInChildren<engine::Collider2D>(true);
    anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    audioSource = gameObject()->GetComponentInChildren<engine::AudioSource>(true);
    // Collider off from the start; this needs `coll`, found just above.
    OnInit();
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->Initialize()) {
        a->state().onEvent.AddListener([](engine::TrackEntry&, const engine::AnimationEvent& e) {
            if (e.name == "on_ground") Vibration::Vibrate(Vibration::DROP_MS);
        });
    }
}

void AutoActivationObject::OnInit() {
    if (engine::Collider2D* c = coll.Get()) c->SetEnabled(false);
}

// Undoes a previous drop when the trap is reused: the old "fall" is cleared, the pose reset, and
// the cover made passable again.
void AutoActivationObject::OnEnable() {
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->valid()) {
        a->state().ClearTracks();
        a->skeleton().SetToSetupPose();
        a->state().SetAnimation(0, "idle", false);
    }
    OnInit();
}

engine::Routine AutoActivationObject::OnActive() {
    // The routine runs on the run controller: it checks that the trap is still on the street.
    engine::Ref<AutoActivationObject> self = this;
    // A local copy, so the wait condition never reads a trap that may be gone.
    float at = distance;
    // Compared with >= because distance grows in steps: for a trap at 40, a run going from 39.9 to
    // 40.1 still sets it off.
    co_await engine::WaitUntil([at] { return GameplayController::Instance()->DistanceTraveled() >= at; });
    // `self` is tested first, as `isActiveAndEnabled()` may be called only on a trap that still
    // exists. A trap switched off meanwhile drops nothing.
    if (!self || !isActiveAndEnabled()) co_return;
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->valid()) a->state().SetAnimation(0, "fall", false);
    co_await engine::WaitForSeconds{LANDING_TIME};
    // The trap may have left the street during the fall, too; then no collider and no sound.
    if (!self || !isActiveAndEnabled()) co_return;
    if (engine::Collider2D* c = coll.Get()) c->SetEnabled(true);
    SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::DROP_BIN, false);
}

}  // namespace game
