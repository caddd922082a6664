/*
 * Runs a cat as a loop of standing and walking. OnEnable starts a random pause, the pause calls
 * Move, and the end of the walk starts the next pause; OnDisable cuts whichever is under way, and
 * showing the cat again restarts the loop. A tap breaks into the same loop: it ends the walk,
 * plays the cry and begins a new pause, and may pay out coins through UIController. Init must
 * supply the area before the first pause runs out, or Move has nowhere to go.
 */
#include "game/ui/cathouse/CatNpcController.h"

#include <cmath>
#include <cstdint>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/ui/UIController.h"
#include "game/ui/cathouse/MovingSpaceController.h"
#include "game/ui/panels/CatHousePanel.h"

namespace game {
namespace {

/// Seconds a cat stands between two walks: drawn between these.
constexpr float MIN_PAUSE = 2;
constexpr float MAX_PAUSE = 5;
/// Coins of one drop: drawn between these, both included.
constexpr std::int32_t MIN_COINS = 1;
constexpr std::int32_t MAX_COINS = 5;

}  // namespace

void CatNpcController::VisitFields(engine::FieldVisitor& v) { v.Field("speedMove", speedMove); }

void CatNpcController::Awake() {
    anim = gameObject()->GetComponent<engine::SkeletonGraphic>();
    audioSource = gameObject()->GetComponent<engine::AudioSource>();
    // Move mirrors the figure by the sign of x, so the unmirrored size is kept here once instead
    // of being read back from a scale that may be negative.
    startScale = transform()->localScale().x;
}

void CatNpcController::Init(MovingSpaceController& area, const SaveDataItem& data) {
    movingSpace = &area;
    gameObject()->rectTransform()->anchoredPosition = area.RandomPointInBounds();
    SetSkin(data.name);
    saveDataItem = data;
}

void CatNpcController::SetSkin(const std::string& skinName) {
    engine::SkeletonGraphic* figure = anim.Get();
    // The skeleton is touched only after Initialize succeeds; on failure the skin request is
    // dropped, not kept for later.
    if (!figure || !figure->Initialize()) return;
    figure->skeleton().SetSkin(skinName);
    figure->skeleton().SetSlotsToSetupPose();
}

void CatNpcController::SetAnimation(const std::string& name, bool loop, bool clearTrack, bool resetBone) {
    engine::SkeletonGraphic* figure = anim.Get();
    if (!figure || !figure->Initialize()) return;
    if (clearTrack) figure->state().ClearTrack(0);
    // The pose is reset before the new animation is set.
    if (resetBone) figure->skeleton().SetToSetupPose();
    figure->state().SetAnimation(0, name, loop);
}

void CatNpcController::OnEnable() {
    SetAnimation("win", true);
    MoveLater();
}

void CatNpcController::OnDisable() {
    // Both halves of the loop are stopped: first the pending pause, so that no walk starts on a
    // hidden cat, then the walk itself.
    moveAgain.Kill();
    StopMoving();
}

void CatNpcController::StopMoving() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
    engine::Tweens::Kill(transform());
}

void CatNpcController::MoveLater() {
    // Only one pause may be pending; a leftover one would start a second walk in the middle of the
    // first.
    moveAgain.Kill();
    const float pause = engine::Engine::Get().random().Range(MIN_PAUSE, MAX_PAUSE);
    // Bound to the cat, so a house rebuilt with the scene never calls into a cat that is gone.
    moveAgain = engine::Tweens::DelayedCall(pause, [this] { Move(); }).SetLink(gameObject());
}

void CatNpcController::Move() {
    // Move is public and may be called during a pause, so the pending call is dropped here too.
    moveAgain.Kill();
    StopMoving();
    MovingSpaceController* area = movingSpace.Get();
    // Without an area the cat stays standing, and no new pause is queued from here.
    if (!area) return;
    engine::RectTransform* rect = gameObject()->rectTransform();
    const float from = rect->anchoredPosition.x;
    // Only x is taken from the random point, so the cat keeps the height Init gave it.
    const float to = area->RandomPointInBounds().x;
    SetAnimation("run", true);
    rect->SetLocalScale({to > from ? startScale : -startScale, startScale, 1});
    // Time follows distance, which keeps the pace even: 300 units at speed 60 take 5 seconds. A
    // speed of zero or less gives 0 seconds instead of a division by zero.
    const float seconds = speedMove > 0 ? std::abs(to - from) / speedMove : 0;
    // The walk belongs to the cat's own transform and ends silently with it.
    engine::Tweens::AnchorPosX(rect, to, seconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        SetAnimation("win", true);
        // A cat hidden by now queues nothing, as OnEnable starts the loop again when it is shown.
        if (gameObject()->activeInHierarchy()) MoveLater();
    });
}

void CatNpcController::OnPointerClick(const engine::PointerEventData&) {
    // It stops where it is and cries until its next walk, which stops the sound.
    engine::Tweens::Kill(transform());
    SetAnimation("cry", true);
    SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::BOSS_LOSE, true);
    // Each tap replaces the pending pause, so repeated taps keep putting off the next walk.
    MoveLater();
    DataManager* data = DataManager::Instance();
    // A refused claim ends here, after the cry, so every tap gets the reaction and only a granted
    // one pays.
    if (!data->ClaimCatCoins(saveDataItem.id, engine::Engine::Get().clock().UnixSeconds())) return;
    // The upper bound of the whole-number draw is exclusive, hence the extra one: Range(1, 6)
    // gives 1 to 5.
    const std::int32_t coins = engine::Engine::Get().random().Range(MIN_COINS, MAX_COINS + 1);
    UIController* ui = UIController::Instance();
    CatHousePanel* house = ui->catHousePanel.Get();
    // The number drawn serves as both the amount and the count of flying coins, so a drop of 3
    // gold flies 3 coins instead of the default 10.
    ui->ClaimGold(coins, transform(), house ? house->goldTxt.Get() : nullptr, house ? house->goldPos : nullptr, {},
                  coins);
}

}  // namespace game
