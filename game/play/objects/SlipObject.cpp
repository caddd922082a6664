/*
 * Slides a cat back while it stands still inside the trigger. Contact sets the cat's isSlice and
 * leaving clears it, while the stay callback does the pushing.
 */
#include "game/play/objects/SlipObject.h"

#include "engine/serial/FieldVisitor.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"

namespace game {

void SlipObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("sliceSpeed", sliceSpeed);
}

void SlipObject::OnInteracPlayer(PlayerController& player) {
    Object::OnInteracPlayer(player);
    player.isSlice = true;
}

void SlipObject::OnTriggerStay2D(engine::Collider2D& other) {
    PlayerController* cat = PlayerOf(other);
    GameplayController* run = GameplayController::Instance();
    // Unlike SliceObject, this also skips a cat that isMoving, so running across costs no ground.
    if (!cat || cat->travelCharacter || !run->isPlaying() || run->hasLose() || cat->isMoving) return;
    run->MoveRelativeToThePlayer(-sliceSpeed);
}

void SlipObject::OnTriggerExit2D(engine::Collider2D& other) {
    if (PlayerController* cat = PlayerOf(other)) cat->isSlice = false;
}

}  // namespace game
