/*
 * Drives a parked car along the street after the cat bumps it. The contact sets isMove and starts
 * the animation and looping sound; FixedUpdate then steps the car through OnAction while the run
 * is playing and not lost. Meeting the object with id 0 ends the drive, and OnEnable puts
 * everything back to parked for the next use.
 */
#include "game/play/objects/MoveObject.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/serial/FieldVisitor.h"
#include "game/feedback/SoundController.h"
#include "game/play/GameplayController.h"

namespace game {

void MoveObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("speed", speed);
}

void MoveObject::Awake() {
    anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void MoveObject::OnEnable() {
    isMove = false;
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
    engine::SkeletonAnimation* skeleton = anim.Get();
    if (skeleton && skeleton->Initialize()) {
        // Clearing the tracks and the pose removes the driving animation left from an earlier use,
        // so the car looks parked.
        skeleton->state().ClearTracks();
        skeleton->skeleton().SetToSetupPose();
    }
}

void MoveObject::FixedUpdate() {
    GameplayController* run = GameplayController::Instance();
    if (run->isPlaying() && !run->hasLose()) OnAction();
}

void MoveObject::OnAction() {
    if (!isMove) return;
    engine::Transform* t = transform();
    engine::Vec3 p = t->localPosition();
    // The step scales with the fixed time step: speed 2 at a step of 0.02 s adds 0.04 to local x,
    // and a negative speed drives left.
    p.x += speed * engine::Time::fixedDeltaTime();
    t->SetLocalPosition(p);
}

void MoveObject::OnInteracPlayer(PlayerController& player) {
    Object::OnInteracPlayer(player);
    isMove = true;
    if (engine::SkeletonAnimation* skeleton = anim.Get()) skeleton->state().SetAnimation(0, "animation", true);
    SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::CAR_MUSIC, true);
}

void MoveObject::OnInteracNonPlayer(engine::Collider2D& collider) {
    // The finish line is the street's object with id 0.
    Object* other = collider.gameObject()->GetComponent<Object>();
    // Colliders without an Object, and objects with other ids, do not stop the car.
    if (!other || other->id != 0) return;
    isMove = false;
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
}

void MoveObject::OnDisableObject() {
    // Only the sound is paused here; isMove keeps its value until OnEnable clears it.
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
}

}  // namespace game
