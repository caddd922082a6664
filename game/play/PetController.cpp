/*
 * Keeps the pet's skeleton, shadow and particle effect in step with the chosen pet, and plays the
 * animations and jumps it is handed. Start reads the saved name and either hides the pet or runs
 * the full skin change: find the skeleton data, restart "main", show the pet, replace the effect.
 * A jump is a chain of a delayed call, a rise and a fall, each started by the end of the one
 * before. The fall ends at the local height stored in Awake, so that height has to be taken while
 * the pet stands on the ground.
 */
#include "game/play/CaughtAnimation.h"
#include "game/play/PetController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Printable.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManager.h"
#include "game/play/GameplayController.h"
#include "game/play/UnlockSparkle.h"

namespace game {

void PetController::Awake() {
    engine::GameObject* self = gameObject();
    anim = self->GetComponentInChildren<engine::SkeletonAnimation>(true);
    audioSource = self->GetComponent<engine::AudioSource>();
    unlockSkinVfx = UnlockSparkle::Find(*self);
    shadow = self->Find("shadow");
    // The skeleton is set up before its data is read; if that fails, curSkin stays empty until
    // SetSkin finds a pet by name.
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->Initialize()) curSkin = a->skeletonData();
    startPosY = transform()->localPosition().y;
}

engine::ParticleSystem* PetController::Vfx() const {
    return vfx.Get();
}

void PetController::Start() {
    const std::string& chosen = DataManager::Instance()->Record().PET_SKIN;
    // An empty name means no pet is chosen. Returning here keeps SetSkin from looking up an empty
    // name and showing the pet again.
    if (chosen.empty()) {
        Show(false);
        return;
    }
    // Passing true equips the name already in the record and skips the try-on sparkle, which would
    // otherwise play at each start.
    SetSkin(chosen, true);
    SetAnimation("main", true, false, false);
}

void PetController::SetSkin(const std::string& skinName, bool isSaveSkin) {
    DataManager* data = DataManager::Instance();
    engine::SkeletonAnimation* a = anim.Get();
    // A failed lookup leaves curSkin as it was, so the pet keeps its last known skeleton.
    if (auto found = data->FindPetSke(skinName)) {
        curSkin = std::move(found);
    } else {
        engine::Log::Error("Dont exist skin pet " + engine::Printable(skinName));
    }
    // Rebuilt even when the name was unknown, so the pet starts over from its setup pose.
    if (a && curSkin) a->SetSkeletonData(curSkin);
    SetAnimation("main", true, false, false);
    Show(true);
    if (isSaveSkin) {
        data->EquipSkin(ItemType::Pet, skinName);
    } else {
        UnlockSparkle::Play(unlockSkinVfx.Get(), *this);
    }
    SetVfx(skinName);
}

// curSkin is left alone, so GetCurSkin still returns the data set before this call. Null data is
// ignored.
void PetController::SetSkin(std::shared_ptr<const engine::SkeletonData> data) {
    if (engine::SkeletonAnimation* a = anim.Get(); a && data) a->SetSkeletonData(data);
}

void PetController::HidePet() {
    DataManager::Instance()->RemovePet();
    Show(false);
    if (engine::ParticleSystem* old = vfx.Get()) engine::Destroy(old->gameObject());
    vfx.Reset();
}

bool PetController::IsShown() const {
    engine::SkeletonAnimation* a = anim.Get();
    return a && a->gameObject()->activeSelf();
}

void PetController::Show(bool shown) {
    engine::SkeletonAnimation* a = anim.Get();
    // When the skeleton sits on the controller's own object it is not switched off, since that
    // would deactivate the controller too.
    if (a && a->gameObject() != gameObject()) a->gameObject()->SetActive(shown);
    if (engine::GameObject* s = shadow.Get()) s->SetActive(shown);
}

void PetController::SetVfx(const std::string& petName) {
    // The old effect goes before the lookup, so a pet without an entry in petVfxs ends up with no
    // effect rather than the previous pet's.
    if (engine::ParticleSystem* old = vfx.Get()) engine::Destroy(old->gameObject());
    vfx.Reset();
    std::string_view key = petName;
    // The effects are keyed without the item prefix, which is five characters long: "icon_fox" is
    // looked up as "fox".
    if (key.starts_with("icon_")) key.remove_prefix(5);
    const auto& effects = DataManager::Instance()->petVfxs;
    auto found = effects.find(key);
    if (found == effects.end()) {
        engine::Log::Error("Skin " + std::string(key) + " do not exist vfx");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*found->second, gameObject());
    vfx = copy->GetComponentInChildren<engine::ParticleSystem>(true);
}

void PetController::SetAnimation(std::string_view name, bool loop, bool clearTrack, bool resetBone) {
    engine::SkeletonAnimation* a = anim.Get();
    if (!a || !a->valid()) return;
    if (clearTrack) a->state().ClearTracks();
    if (resetBone) a->skeleton().SetToSetupPose();
    const engine::SkeletonData& data = *a->skeletonData();
    // A pet without "main" keeps what it plays, rather than asking for "main" again and again.
    if (data.FindAnimation(name)) {
        a->state().SetAnimation(0, name, loop);
    } else if (data.FindAnimation("main")) {
        a->state().SetAnimation(0, "main", true);
    }
}

void PetController::SetTimeScaleAnim(float value) {
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->valid()) a->state().timeScale = value;
}

bool PetController::PlayingCaught() const { return PlaysCaughtAnimation(anim.Get()); }

void PetController::Jump(float forceJump, float timeUp, float timeDown) {
    // Only one start can be pending: a second jump within the 0.2 s replaces the first and begins
    // its own full delay.
    doJump.Kill();
    doJump = engine::Tweens::DelayedCall(
        JUMP_DELAY,
        [this, forceJump, timeUp, timeDown] {
            // Set when the rise begins, not when Jump is called, so it is still false during the
            // delay.
            isJumping = true;
            engine::Transform* t = transform();
            SetAnimation("jump", false, false, false);
            engine::Tweens::LocalMoveY(t, t->localPosition().y + forceJump, timeUp)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete([this, timeDown] {
                    // The fall aims at the stored ground height, not at the height where the rise
                    // began, so a jump started in the air also ends on the ground.
                    engine::Tweens::LocalMoveY(transform(), startPosY, timeDown)
                        .SetEase(engine::Ease::InQuad)
                        .OnComplete([this] {
                            // A caught animation that began during the jump is left playing;
                            // otherwise the pet goes back to "run", or to "main" once the run has
                            // finished.
                            if (!PlayingCaught()) {
                                SetAnimation(GameplayController::Instance()->hasFinish() ? "main" : "run", true,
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
    // The tweens are killed before the height is set; one still running would move the pet off the
    // ground again.
    engine::Tweens::Kill(t);
    engine::Vec3 p = t->localPosition();
    p.y = startPosY;
    t->SetLocalPosition(p);
}

}  // namespace game
