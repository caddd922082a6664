#include "game/play/objects/PortalObject.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/FieldVisitor.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/play/GameplayController.h"
#include "game/play/objects/Bobbing.h"

namespace game {

void PortalObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("inPortal", inPortal);
    v.Field("speed", speed);
    v.Field("distanceMoveY", distanceMoveY);
}

void PortalObject::Awake() {
    entry = inPortal;
    startPosY = transform()->position().y;
    anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void PortalObject::OnEnable() {
    // A portal the last level shut (it had no exit) is an entry again in the next one.
    inPortal = entry;
    if (speed < 0) speed = -speed;
    // A portal back from the pool may have stopped on its last "smoke": it swirls again.
    SetAnim("idle", true);
}

void PortalObject::FixedUpdate() {
    if (!inPortal) return;
    engine::Transform* t = transform();
    engine::Vec3 p = t->position();
    p.y = BobStep(p.y, speed, startPosY, distanceMoveY);
    t->SetPosition(p);
}

void PortalObject::OnInteracPlayer(PlayerController& player) {
    Object::OnInteracPlayer(player);
    if (!inPortal) return;
    GameplayController::Instance()->OnEnterPortal();
    SetAnim("smoke", false);
    DataManager::Instance()->TrackGameEvent(EventType::EnterPortal, 1);
    SoundController::Instance()->PlayOneShotClipByName(SoundController::ENTER_PORTAL);
}

void PortalObject::Flip(bool flip) {
    transform()->SetLocalScale(engine::Vec3{flip ? -1.0f : 1.0f, 1, 1});
}

void PortalObject::SetAnim(std::string_view name, bool loop) {
    engine::SkeletonAnimation* skeleton = anim.Get();
    if (skeleton && skeleton->Initialize()) skeleton->state().SetAnimation(0, name, loop);
}

}  // namespace game
