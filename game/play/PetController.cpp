#include "game/play/PetController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/play/GameplayController.h"

namespace game {

void PetController::Awake() {
    anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (engine::SkeletonAnimation* a = anim.Get()) a->Initialize();
    startPosY = transform()->localPosition().y;
}

void PetController::SetAnimation(std::string_view name, bool loop, bool clearTrack, bool resetBone) {
    engine::SkeletonAnimation* a = anim.Get();
    if (!a || !a->valid()) return;
    if (clearTrack) a->state().ClearTracks();
    if (resetBone) a->skeleton().SetToSetupPose();
    const engine::SkeletonData& data = *a->skeletonData();
    if (data.FindAnimation(name)) {
        a->state().SetAnimation(0, name, loop);
    } else if (data.FindAnimation("main")) {
        a->state().SetAnimation(0, "main", true);
    }
}

void PetController::SetTimeScaleAnim(float value) {
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->valid()) a->state().timeScale = value;
}

bool PetController::PlayingCaught() const {
    engine::SkeletonAnimation* a = anim.Get();
    if (!a || !a->valid()) return false;
    engine::TrackEntry* current = a->state().GetCurrent(0);
    if (!current) return false;
    const std::string& name = current->animationName();
    return name == "cry" || name == "hit" || name == "hit_cry";
}

void PetController::Jump(float forceJump, float timeUp, float timeDown) {
    doJump.Kill();
    doJump = engine::Tweens::DelayedCall(
        JUMP_DELAY,
        [this, forceJump, timeUp, timeDown] {
            isJumping = true;
            engine::Transform* t = transform();
            SetAnimation("jump", false, false, false);
            engine::Tweens::LocalMoveY(t, t->localPosition().y + forceJump, timeUp)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([this, timeDown] {
                    engine::Tweens::LocalMoveY(transform(), startPosY, timeDown)
                        .SetEase(engine::Ease::InQuad)
                        .OnComplete([this] {
                            if (!PlayingCaught()) {
                                SetAnimation(GameplayController::Instance()->hasFinish ? "main" : "run", true,
                                             false, false);
                            }
                            isJumping = false;
                        });
                });
        },
        true);
    doJump.SetLink(this);
}

void PetController::OnEnterVehicle() {
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    engine::Vec3 p = t->localPosition();
    p.y = startPosY;
    t->SetLocalPosition(p);
}

}  // namespace game
