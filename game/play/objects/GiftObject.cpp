#include "game/play/objects/GiftObject.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/SoundController.h"

namespace game {
namespace {

/// Freezes (0) or restores (1) the animations of the cat, the pet and the watcher named.
void FreezeAnimations(bool cat, bool pet, bool watcher, float timeScale) {
    GameplayController* run = GameplayController::Instance();
    if (PlayerController* c = run->playerController.Get(); c && cat) c->SetTimeScaleAnim(timeScale);
    if (PetController* p = run->petController.Get(); p && pet) p->SetTimeScaleAnim(timeScale);
    if (Enermy* w = run->enermy.Get(); w && watcher) w->SetTimeScaleAnim(timeScale);
}

void ResumeRun() {
    engine::Time::SetTimeScale(1);
    SoundController::Instance()->PlayBgMusicByName(SoundController::PLAYER_RUN, true);
    GameplayController::Instance()->isPlaying = true;
}

/// Runs `then` after `seconds` of real time, unless the run controller is gone by then.
void After(float seconds, std::function<void()> then) {
    engine::Tweens::DelayedCall(seconds, std::move(then), true).SetLink(GameplayController::Instance());
}

}  // namespace

void GiftObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (PlayerOf(other)) OnAction();
}

void GiftObject::OnAction() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CLAIM_CASE);
    const std::vector<const ItemData*> candidates = DataManager::Instance()->GiftBoxItems();
    if (candidates.empty()) {
        engine::Log::Error("het skin roi`");
    } else {
        const ItemData& item = *candidates[static_cast<size_t>(
            engine::Engine::Get().random().Range(0, static_cast<int>(candidates.size())))];
        GameplayController* run = GameplayController::Instance();
        run->SetHaveGiftItem(item);
        run->isPlaying = false;
        if (PlayerController* cat = run->playerController.Get()) {
            if (engine::AudioSource* source = cat->audioSource.Get()) source->Pause();
        }
        engine::Time::SetTimeScale(0);
        ShowOnWearer(item);
    }
    SmartPool::Instance()->Despawn(gameObject());
}

void GiftObject::ShowOnWearer(const ItemData& item) {
    GameplayController* run = GameplayController::Instance();
    SoundController* sound = SoundController::Instance();
    switch (item.type) {
        case ItemType::PlayerSkin:
            FreezeAnimations(false, true, true, 0);
            sound->PlayOneShotClipByName(SoundController::CHANGE_SKIN);
            if (PlayerController* cat = run->playerController.Get()) cat->SetSkin(item.name, item.fx, false);
            After(SHOW_TIME, [] {
                FreezeAnimations(false, true, true, 1);
                ResumeRun();
            });
            return;
        case ItemType::EnermyAcc:
        case ItemType::EnermySkin: {
            FreezeAnimations(true, true, false, 0);
            if (Enermy* watcher = run->enermy.Get()) watcher->SetAnimation("start_3", false);
            std::string name = item.name;
            ItemType type = item.type;
            After(SHOW_TIME, [name, type] {
                SoundController::Instance()->PlayOneShotClipByName(SoundController::CHANGE_SKIN);
                if (Enermy* watcher = GameplayController::Instance()->enermy.Get()) {
                    watcher->CreateEnermySkin(name, type, false);
                }
                After(SHOW_TIME, [] {
                    FreezeAnimations(true, true, false, 1);
                    if (Enermy* watcher = GameplayController::Instance()->enermy.Get()) {
                        watcher->SetAnimation("hide", false);
                    }
                    ResumeRun();
                });
            });
            return;
        }
        case ItemType::Pet:
            FreezeAnimations(true, false, true, 0);
            sound->PlayOneShotClipByName(SoundController::CHANGE_SKIN);
            if (PetController* pet = run->petController.Get()) pet->SetSkin(item.name, false);
            After(SHOW_TIME, [] {
                FreezeAnimations(true, false, true, 1);
                ResumeRun();
            });
            return;
        case ItemType::Deco:
            break;
    }
    // A gift nobody wears still ends the pause, or the run would stay frozen.
    After(SHOW_TIME, [] { ResumeRun(); });
}

}  // namespace game
