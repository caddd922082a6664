/*
 * Runs an obstacle that costs the cat the level on contact and is counted as jumped once the cat
 * is far enough past it. FixedUpdate rolls it left, Update watches for the pass, and
 * OnInteracPlayer records the cat that hit it, which FixedUpdate then uses to decide whether to
 * stop.
 */
#include "game/play/objects/JumpObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serial/FieldVisitor.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"

namespace game {

void JumpObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("speedMove", speedMove);
}

void JumpObject::Awake() {
    type = ObjType::jump;
}

void JumpObject::OnEnable() {
    // A copy back from the pool is a new obstacle on the street: it can be hit and passed again.
    player.Reset();
    playerHasOverCome = false;
}

void JumpObject::FixedUpdate() {
    if (speedMove <= 0) return;
    PlayerController* hit = player.Get();
    // Rolling stops only when this obstacle hit a cat that is not a travelCharacter and the run is
    // lost; others keep rolling.
    if (hit && !hit->travelCharacter && GameplayController::Instance()->hasLose()) return;
    engine::Transform* t = transform();
    engine::Vec3 p = t->position();
    p.x -= speedMove * engine::Time::fixedDeltaTime();
    t->SetPosition(p);
}

void JumpObject::Update() {
    Object::Update();
    if (playerHasOverCome) return;
    PlayerController* cat = GameplayController::Instance()->street.playerController.Get();
    // With PASSED_BY at 2, an obstacle at x -1.5 is not yet passed by a cat at x 0, while one at
    // -2.5 is.
    if (!cat || cat->transform()->position().x <= transform()->position().x + PASSED_BY) return;
    DataManager::Instance()->TrackGameEvent(EventType::JumpOnObject, 1);
    // Set so that one obstacle is tracked once, not on each later frame.
    playerHasOverCome = true;
}

void JumpObject::OnInteracPlayer(PlayerController& cat) {
    Object::OnInteracPlayer(cat);
    // Read before the loss is reported, so the sound matches how the cat was moving at the hit.
    bool riding = cat.IsOnVehicle();
    GameplayController::Instance()->OnPlayerLose(false);
    player = &cat;
    SoundController::Instance()->PlayOneShotClipByName(riding ? SoundController::ROCKET_CRASH
                                                              : SoundController::HIT_BY_OBJ_JUMP);
}

}  // namespace game
