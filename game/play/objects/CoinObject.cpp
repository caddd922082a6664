/*
 * A coin lives through two animations: while "idle" is current it bobs, and touching it pays out
 * and switches to "take", whose end hides the object. `Awake` records the resting place and
 * listens for that end; `OnEnable` brings the coin back to rest with its collider on, ready to be
 * taken again. `SetData` overwrites the coin's own values with those of its group.
 */
#include "game/play/objects/CoinObject.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/serial/FieldVisitor.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/play/objects/Bobbing.h"
#include "game/play/objects/MultiCoinObject.h"

namespace game {
namespace {

// These names also carry the coin's state: `Shining()` and the completion listener compare against
// them.
constexpr const char* IDLE = "idle";
constexpr const char* TAKE = "take";

}  // namespace

void CoinObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("amountCoin", amountCoin);
    v.Field("speed", speed);
    v.Field("distanceMoveY", distanceMoveY);
}

void CoinObject::Awake() {
    anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    col = gameObject()->GetComponent<engine::Collider2D>();
    if (engine::SkeletonAnimation* a = anim.Get()) {
        a->Initialize();
        a->state().onComplete.AddListener([this](engine::TrackEntry& entry) {
            // The name check keeps a completed "idle" from hiding a coin nobody took.
            if (entry.animationName() == TAKE) gameObject()->SetActive(false);
        });
    }
    // Also the bottom of the bob, so it has to be read before the coin first moves.
    initPos = transform()->localPosition();
}

void CoinObject::OnEnable() {
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->valid()) {
        a->state().ClearTracks();
        a->skeleton().SetToSetupPose();
        a->state().SetAnimation(0, IDLE, true);
    }
    transform()->SetLocalPosition(initPos);
    // A coin hidden on its way down keeps a negative speed; made positive, it starts by rising
    // instead of dipping below its resting place.
    if (speed < 0) speed = -speed;
    if (engine::Collider2D* c = col.Get()) c->SetEnabled(true);
}

bool CoinObject::Shining() const {
    engine::SkeletonAnimation* a = anim.Get();
    // Without a usable skeleton there is no "take" to wait for, so the coin counts as shining and
    // still bobs.
    if (!a || !a->valid()) return true;
    engine::TrackEntry* current = a->state().GetCurrent(0);
    return current && current->animationName() == IDLE;
}

void CoinObject::FixedUpdate() {
    if (!Shining()) return;
    // Bobs above its own resting place: coins of an arc rest at different heights.
    engine::Transform* t = transform();
    engine::Vec3 p = t->localPosition();
    // With the default speed 0.5 and height 0.15, a coin resting at y 2 rises until it passes
    // 2.15, then sinks until it is below 2. `speed` is passed by reference, so the turn carries
    // over to the next step.
    p.y = BobStep(p.y, speed, initPos.y, distanceMoveY);
    t->SetLocalPosition(p);
}

void CoinObject::SetData(const MultiCoinObject& group) {
    id = group.id;
    speed = group.speed;
    amountCoin = group.valuePerCoin;
    startPosY = group.transform()->position().y;
    distanceMoveY = group.distanceMoveY;
}

void CoinObject::OnInteracPlayer(PlayerController& player) {
    Object::OnInteracPlayer(player);
    // Turned off before paying, and back on in `OnEnable`.
    if (engine::Collider2D* c = col.Get()) c->SetEnabled(false);
    SoundController::Instance()->PlayOneShotClipByName(SoundController::GET_GOLD);
    DataManager::Instance()->CollectRunCoins(amountCoin);
    engine::SkeletonAnimation* a = anim.Get();
    // No animation will complete here to hide the coin, so it hides at once.
    if (!a || !a->valid()) {
        gameObject()->SetActive(false);
        return;
    }
    a->state().ClearTracks();
    a->skeleton().SetToSetupPose();
    // Not looped: its completion triggers the listener from `Awake`, which deactivates the coin.
    a->state().SetAnimation(0, TAKE, false);
}

}  // namespace game
