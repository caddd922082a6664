/*
 * Places level objects, returns them to the pool once they are far behind, and routes contacts to
 * the virtual handlers.
 */
#include "game/play/objects/Object.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/serial/FieldVisitor.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/PlayerController.h"

namespace game {

void Object::InitData(const Milestone& level) {
    InitData(level.distance);
}

void Object::InitData(float at) {
    distance = at;
    engine::Transform* t = transform();
    engine::Vec3 p = t->localPosition();
    // Only x changes; the template's height and depth stay.
    p.x = at;
    t->SetLocalPosition(p);
}

void Object::OnInteracPlayer(PlayerController& /*player*/) {
    // Compares enum numbers, so a new kind numbered 3 or higher would count as well.
    if (type >= ObjType::item)
        DataManager::Instance()->TrackingAchievement(static_cast<AchievementType>(id), 1);
}

void Object::VisitFields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("type", type);
}

void Object::Update() {
    if (type == ObjType::coin) return;
    float x = transform()->position().x;
    // At x = -15 the object stays; at -15.1 it goes.
    if (x < 0 && std::fabs(x) > DESPAWN_BEHIND) SmartPool::Instance()->Despawn(gameObject());
}

PlayerController* Object::PlayerOf(const engine::Collider2D& collider) {
    return collider.gameObject()->GetComponentInParent<PlayerController>();
}

void Object::OnTriggerEnter2D(engine::Collider2D& other) {
    // A cat's trigger contact calls both handlers, the player one first; a solid collision calls
    // only the player one.
    if (PlayerController* player = PlayerOf(other)) OnInteracPlayer(*player);
    OnInteracNonPlayer(other);
}

void Object::OnCollisionEnter2D(engine::Collider2D& other) {
    if (PlayerController* player = PlayerOf(other)) OnInteracPlayer(*player);
}

}  // namespace game
