/*
 * Turns the cat's touch into a ride: the cat gets bonusSpeed through OnEnterVehicle, the rocket
 * returns to the pool, and the use is tracked and heard.
 */
#include "game/play/objects/RocketObject.h"

#include "engine/serial/FieldVisitor.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/SmartPool.h"
#include "game/play/PlayerController.h"

namespace game {

void RocketObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("bonusSpeed", bonusSpeed);
}

void RocketObject::OnInteracPlayer(PlayerController& player) {
    Object::OnInteracPlayer(player);
    player.OnEnterVehicle(bonusSpeed);
    // The lines after this touch no member of the rocket, which now belongs to the pool.
    SmartPool::Instance()->Despawn(gameObject());
    DataManager::Instance()->TrackGameEvent(EventType::UseRocket, 1);
    SoundController::Instance()->PlayOneShotClipByName(SoundController::POWER_UP_ROCKET);
}

}  // namespace game
