/*
 * Shows an overlay for a stretch of the run and takes it away again. SetData stores the marker's
 * place and the length of the stretch, and has to come before OnAction, which plays "move_in" and
 * starts a routine that waits on the distance travelled. Completed animations drive the rest:
 * "move_in" hands over to the looping "stop", and the end of "move_out" hides the skeleton. The
 * flag hasMoveOut keeps OnDisableObject from playing the exit a second time.
 */
#include "game/play/objects/HiddenObject.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "game/feedback/SoundController.h"
#include "game/play/GameplayController.h"

namespace game {

void HiddenObject::Awake() {
    anim = gameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true);
    if (engine::SkeletonGraphic* skeleton = anim.Get()) skeleton->gameObject()->SetActive(false);
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void HiddenObject::OnEnable() {
    engine::SkeletonGraphic* skeleton = anim.Get();
    // The listener is added once per instance, since a second one would handle each completion
    // twice. If the skeleton cannot initialise, `subscribed` stays false and the next enabling
    // tries again.
    if (subscribed || !skeleton || !skeleton->Initialize()) return;
    subscribed = true;
    skeleton->state().onComplete.AddListener(
        [this](engine::TrackEntry& entry) { OnAnimationComplete(entry); });
}

void HiddenObject::SetData(float at, std::int32_t markerId, float show) {
    distance = at;
    id = markerId;
    showDistance = show;
}

void HiddenObject::OnAction() {
    if (engine::SkeletonGraphic* skeleton = anim.Get()) {
        skeleton->gameObject()->SetActive(true);
        if (skeleton->Initialize()) {
            skeleton->state().ClearTracks();
            skeleton->skeleton().SetToSetupPose();
            skeleton->state().SetAnimation(0, "move_in", false);
        }
    }
    hasMoveOut = false;
    SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::SHOW_HIDDEN_OBJECT, false);
    // A repeated OnAction replaces the earlier wait, so an old routine cannot move the new showing
    // out too soon.
    StopRoutine(showing);
    showing = StartRoutine(WaitToMoveOut());
}

engine::Routine HiddenObject::WaitToMoveOut() {
    // With distance 100 and showDistance 30 the wait ends once more than 130 units are travelled;
    // at exactly 130 it still holds.
    co_await engine::WaitUntil(
        [this] { return showDistance < GameplayController::Instance()->DistanceTraveled() - distance; });
    MoveOut();
    SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::SHOW_HIDDEN_OBJECT, false);
}

void HiddenObject::MoveOut() {
    engine::SkeletonGraphic* skeleton = anim.Get();
    if (skeleton && skeleton->Initialize()) skeleton->state().SetAnimation(0, "move_out", false);
    hasMoveOut = true;
}

void HiddenObject::OnDisableObject() {
    // The wait is stopped first, so it cannot call MoveOut again after this.
    StopRoutine(showing);
    if (!hasMoveOut) MoveOut();
}

void HiddenObject::OnAnimationComplete(engine::TrackEntry& entry) {
    engine::SkeletonGraphic* skeleton = anim.Get();
    if (!skeleton) return;
    if (entry.animationName() == "move_in") skeleton->state().SetAnimation(0, "stop", true);
    if (entry.animationName() == "move_out") skeleton->gameObject()->SetActive(false);
}

}  // namespace game
