/*
 * Bobs a collectable up and down until the cat touches it, then swaps its picture for an
 * animation. Awake records the resting place, FixedUpdate bobs around it while canMove is set, and
 * OnInteracPlayer ends the bob. OnEnable undoes all of that when the object is placed again.
 */
#include "game/play/objects/SpecialObject.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/FieldVisitor.h"
#include "game/feedback/SoundController.h"
#include "game/play/objects/Bobbing.h"

namespace game {

void SpecialObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("regionItem", regionItem);
    v.Field("speed", speed);
    v.Field("distanceMoveY", distanceMoveY);
    v.Field("animationName", animationName);
}

void SpecialObject::Awake() {
    itemImg = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    // The bob is measured in world y, while the place restored by OnEnable is the local position,
    // so both are kept.
    startPosY = transform()->position().y;
    initPos = transform()->localPosition();
    anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

void SpecialObject::OnEnable() {
    if (engine::SpriteRenderer* img = itemImg.Get()) img->SetEnabled(true);
    transform()->SetLocalPosition(initPos);
    canMove = true;
    // A bob cut short may leave the speed negative; each new placing starts with it positive.
    if (speed < 0) speed = -speed;
}

void SpecialObject::FixedUpdate() {
    if (!canMove) return;
    engine::Transform* t = transform();
    engine::Vec3 p = t->position();
    p.y = BobStep(p.y, speed, startPosY, distanceMoveY);
    t->SetPosition(p);
}

void SpecialObject::OnInteracPlayer(PlayerController& player) {
    Object::OnInteracPlayer(player);
    canMove = false;
    engine::SkeletonAnimation* skeleton = anim.Get();
    // An empty animationName means that nothing is played on taking.
    if (skeleton && !animationName.empty() && skeleton->Initialize())
        skeleton->state().SetAnimation(0, animationName, false);
    // Only the picture is switched off; the object stays active, so the animation can still be
    // seen.
    if (engine::SpriteRenderer* img = itemImg.Get()) img->SetEnabled(false);
    SoundController::Instance()->PlayOneShotClipByName(SoundController::COLLECTION_SPECIAL_ITEM);
}

}  // namespace game
