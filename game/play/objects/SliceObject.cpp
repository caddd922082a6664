/*
 * Pushes the run back by sliceSpeed for as long as the cat stays in the trigger.
 */
#include "game/play/objects/SliceObject.h"

#include "engine/serial/FieldVisitor.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"

namespace game {

void SliceObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("sliceSpeed", sliceSpeed);
}

void SliceObject::OnTriggerStay2D(engine::Collider2D& other) {
    PlayerController* cat = PlayerOf(other);
    GameplayController* run = GameplayController::Instance();
    // Other colliders, a travelCharacter and a run that is stopped or lost are left alone.
    if (!cat || cat->travelCharacter || !run->isPlaying() || run->hasLose()) return;
    run->MoveRelativeToThePlayer(-sliceSpeed);
}

}  // namespace game
