/*
 * Hands the zone's bonus to a cat inside it and tells the cat when it leaves. Colliders that
 * PlayerOf does not match to a cat are ignored.
 */
#include "game/play/objects/ChangeVelocityObject.h"

#include "engine/serial/FieldVisitor.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"

namespace game {

void ChangeVelocityObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("bonusSpeed", bonusSpeed);
}

void ChangeVelocityObject::OnTriggerStay2D(engine::Collider2D& other) {
    PlayerController* cat = PlayerOf(other);
    if (!cat) return;
    // Runs again throughout the overlap, so the same bonus is passed repeatedly, not once per
    // visit.
    cat->OnEnterObjChangeSpeed(bonusSpeed);
    KeepRunning(*cat);
}

void ChangeVelocityObject::OnTriggerExit2D(engine::Collider2D& other) {
    PlayerController* cat = PlayerOf(other);
    if (!cat) return;
    cat->OnExitObjChangeSpeed();
    KeepRunning(*cat);
}

// Also called on exit, so the run animation is asked for once more after the speed change ends.
void ChangeVelocityObject::KeepRunning(PlayerController& cat) {
    if (id != KEEP_RUNNING_ID) return;
    cat.SetAnimation("run", true);
    if (PetController* pet = cat.RunPet()) pet->SetAnimation("run", true, false, false);
}

}  // namespace game
