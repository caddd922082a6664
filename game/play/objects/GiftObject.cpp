/*
 * Opening the box picks a random candidate item, records it with the run controller, then stops
 * the run and the world's clock while the item is shown on its wearer. The pause ends in a delayed
 * call on real time, which releases the same actors that were frozen and starts the clock again.
 * The box returns to the pool at once, so what follows hangs on the run controller and not on the
 * box. With no candidates there is no pause.
 */
#include "game/play/objects/GiftObject.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/SmartPool.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"

namespace game {
namespace {

/// Everyone but the one trying the gift on holds still; a gift nobody wears holds no one.
RunActors HeldFor(ItemType type) {
    // The wearer's flag is taken out of All (7): a cat skin gives 7 less 1 = 6, pet and watcher; a
    // watcher's item gives 7 less 4 = 3, cat and pet; a pet gives 7 less 2 = 5, cat and watcher.
    switch (type) {
        case ItemType::PlayerSkin: return Except(RunActors::All, RunActors::Cat);
        case ItemType::EnermyAcc:
        case ItemType::EnermySkin: return Except(RunActors::All, RunActors::Watcher);
        case ItemType::Pet: return Except(RunActors::All, RunActors::Pet);
        case ItemType::Deco: break;
    }
    return RunActors::None;
}

/// Ends the gift's pause: `held` move again, the world's clock and the run go on.
void ResumeRun(RunActors held) {
    // `held` must be the set given to `FreezeRun`, and the same `Silence`, so that the release
    // mirrors the freeze.
    GameplayController* run = GameplayController::Instance();
    run->UnfreezeRun(held, Silence::Cat);
    engine::Time::SetTimeScale(1);
    SoundController::Instance()->PlayBgMusicByName(SoundController::PLAYER_RUN, true);
    run->ResumeHeldRun();
}

/// Runs `then` after `seconds` of real time, unless the run controller is gone by then.
void After(float seconds, std::function<void()> then) {
    // Real time is essential: with the time scale at 0, a delay in game time would never run out
    // and the pause would not end.
    engine::Tweens::DelayedCall(seconds, std::move(then), true).SetLink(GameplayController::Instance());
}

}  // namespace

// Anything that is not the cat passes through without opening the box.
void GiftObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (PlayerOf(other)) OnAction();
}

void GiftObject::OnAction() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CLAIM_CASE);
    const std::vector<const ItemData*> candidates = DataManager::Instance()->GiftBoxItems();
    // An empty list also guards the random pick below, which needs at least one item to index.
    if (candidates.empty()) {
        engine::Log::Error("het skin roi`");
    } else {
        const ItemData& item = *candidates[static_cast<size_t>(
            engine::Engine::Get().random().Range(0, static_cast<int>(candidates.size())))];
        GameplayController* run = GameplayController::Instance();
        // The gift is recorded before the pause begins.
        run->SetHaveGiftItem(item);
        run->HoldRun();
        run->FreezeRun(HeldFor(item.type), Silence::Cat);
        // Stops game time for everyone, the wearer included; `ResumeRun` sets it back to 1.
        engine::Time::SetTimeScale(0);
        ShowOnWearer(item);
    }
    // Reached with or without a gift, so a touched box leaves the street either way.
    SmartPool::Instance()->Despawn(gameObject());
}

// Each path through here has to end in `ResumeRun`, since nothing else in this class lifts the
// pause.
void GiftObject::ShowOnWearer(const ItemData& item) {
    GameplayController* run = GameplayController::Instance();
    SoundController* sound = SoundController::Instance();
    // Worked out again from the same type, so it equals the set `OnAction` froze.
    const RunActors held = HeldFor(item.type);
    switch (item.type) {
        case ItemType::PlayerSkin:
            sound->PlayOneShotClipByName(SoundController::CHANGE_SKIN);
            if (PlayerController* cat = run->street.playerController.Get())
                cat->SetSkin(item.name, item.fx, false);
            After(SHOW_TIME, [held] { ResumeRun(held); });
            return;
        case ItemType::EnermyAcc:
        case ItemType::EnermySkin: {
            // A watcher's item takes two steps: "start_3" plays for 1 s, then the outfit goes on
            // and shows for another 1 s, so the run resumes after 2 s.
            if (Enermy* watcher = run->enermy.Get()) watcher->SetAnimation("start_3", false);
            // Copied, because the callback runs after this function and its `item` reference are
            // done.
            std::string name = item.name;
            ItemType type = item.type;
            After(SHOW_TIME, [name, type, held] {
                SoundController::Instance()->PlayOneShotClipByName(SoundController::CHANGE_SKIN);
                // Looked up afresh after the delay instead of keeping a pointer across it; if the
                // watcher is gone, the second delay still runs and the run resumes.
                if (Enermy* watcher = GameplayController::Instance()->enermy.Get()) {
                    watcher->CreateEnermySkin(name, type, false);
                }
                After(SHOW_TIME, [held] {
                    if (Enermy* watcher = GameplayController::Instance()->enermy.Get()) {
                        // The watcher goes back to "hide" before the run moves again.
                        watcher->SetAnimation("hide", false);
                    }
                    ResumeRun(held);
                });
            });
            return;
        }
        case ItemType::Pet:
            sound->PlayOneShotClipByName(SoundController::CHANGE_SKIN);
            if (PetController* pet = run->street.petController.Get()) pet->SetSkin(item.name, false);
            After(SHOW_TIME, [held] { ResumeRun(held); });
            return;
        case ItemType::Deco:
            break;
    }
    // A gift nobody wears still ends the pause, or the run would stay frozen.
    After(SHOW_TIME, [held] { ResumeRun(held); });
}

}  // namespace game
