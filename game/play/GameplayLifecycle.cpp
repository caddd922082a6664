/*
 * Takes a run through its states, from Ready through Playing to Lost or Finished, with Held and
 * the two continue states in between. Each change goes through SetState, which also tells
 * DataManager whether the cat is running. A normal start launches GenerateObstacle, which ends in
 * OnPlayerFinish; an endless start launches a routine that lays out street after street. A
 * continue takes two steps: OnContinue restores the actors and the scans and waits, then
 * ResumeOnTap lets the run go on at the next press. Delayed calls check the state again when they
 * fire, since the run may have moved on meanwhile.
 */
#include "game/play/GameplayController.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/Vibration.h"
#include "game/play/Enermy.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/services/SkylarkController.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/GameplayBtnPanel.h"

// The run's lifecycle: the start, a freeze under an overlay, the loss and the continue, the
// finish and the way into a portal.

namespace game {
namespace {

/// The finish: how far the cat walks on, and in how long.
constexpr float FINISH_WALK = 1.8f;
// 1.8 units in 0.5 seconds is 3.6 units per second. Cat, pet and shadow share both values, so they
// stay together and arrive together.
constexpr float FINISH_WALK_TIME = 0.5f;
/// The delay before a continue tap stops counting as the continue, real seconds.
constexpr float CONTINUE_TAP_GRACE = 0.02f;
/// How long after a hit the fail popup comes.
constexpr float FAIL_POPUP_DELAY = 1.0f;

// Names a level in the tracked events: the region's enum value, an underscore and the level
// number, so value 2 and level 5 give 2_5. The start, loss and finish events share this form, and
// renumbering MapRegion would change it in all three.
std::string LevelParameter(const Level& level) {
    return std::to_string(static_cast<int>(level.map)) + "_" + std::to_string(level.level);
}

}  // namespace

// The new state is stored first because isPlaying() reads it; the other way round DataManager
// would be told about the state just left.
void GameplayController::SetState(RunState next) {
    state = next;
    // The record waits while the cat runs: the run's coins are written when it stops.
    if (DataManager* data = DataManager::Existing()) data->SetRunInPlay(isPlaying());
}

// A controller destroyed while the cat runs makes no further state change, so the flag is cleared
// here; otherwise it would stay set with no run behind it.
void GameplayController::OnDestroy() {
    if (DataManager* data = DataManager::Existing()) data->SetRunInPlay(false);
}

// Only a Ready run can start. The state becomes Playing before the mode's own start code runs, so
// a second call from there is refused instead of launching a second placement routine.
bool GameplayController::StartRun(GameplayMode mode) {
    if (state != RunState::Ready) return false;
    SetState(RunState::Playing);
    if (mode == GameplayMode::Endless) {
        OnStartEndlessMode();
    } else {
        OnStartGame();
    }
    return true;
}

// Holding also works while a continue tap is being taken. The delayed call in ResumeOnTap then
// finds Held, not Resuming, and leaves the run held.
void GameplayController::HoldRun() {
    if (isPlaying()) SetState(RunState::Held);
}

// Acts on Held alone, so closing a gift cannot revive a run that was lost or finished.
void GameplayController::ResumeHeldRun() {
    if (state == RunState::Held) SetState(RunState::Playing);
}

// Plays curLevelData, so GenerateMap has to come first. The gift of an earlier run is cleared
// before placement begins.
void GameplayController::OnStartGame() {
    DataManager::Instance()->gameplayMode = GameplayMode::Normal;
    haveGiftItem = ItemData{};
    SoundController* sound = SoundController::Instance();
    sound->PlayOneShotClipByName(SoundController::START_GAME);
    placement = StartRoutine(GenerateObstacle(curLevelData));
    if (curLevelData.map == MapRegion::USA && curLevelData.level == 1) StartRoutine(StartTut(TutType::Hide));
    if (curLevelData.map == MapRegion::USA && curLevelData.level == 2) StartRoutine(StartTut(TutType::Jump));
    sound->PlayBgMusicByName(SoundController::PLAYER_RUN, true);
    SkylarkController::Instance()->TrackEvent("level_start", "level", LevelParameter(curLevelData));
    RunStreet::PopStartIcon(this, false);
}

// The mode is recorded before the routine starts, because SetPlayerScore and OnContinue choose
// their behaviour by it.
void GameplayController::OnStartEndlessMode() {
    DataManager::Instance()->gameplayMode = GameplayMode::Endless;
    placement = StartRoutine(GenerateObjectEndlessMode());
}

// The cat's sound pauses whichever actors are in `held`, while the watcher's needs both
// Silence::All and the Watcher flag.
void GameplayController::FreezeRun(RunActors held, Silence silence) {
    SetActorsTimeScale(held, 0);
    if (PlayerController* cat = street.playerController.Get()) {
        if (engine::AudioSource* source = cat->audioSource.Get()) source->Pause();
    }
    if (silence != Silence::All) return;
    if (Enermy* watcher = enermy.Get(); watcher && Has(held, RunActors::Watcher)) watcher->PauseAudioSource();
    SoundController::Instance()->PauseBGM();
}

// Pass the same `held` and `silence` as to FreezeRun: an actor left out here keeps time scale 0
// and stays stuck in its pose.
void GameplayController::UnfreezeRun(RunActors held, Silence silence) {
    SetActorsTimeScale(held, 1);
    if (Enermy* watcher = enermy.Get(); watcher && silence == Silence::All && Has(held, RunActors::Watcher))
        watcher->ResumAudioSource();
}

void GameplayController::SetActorsTimeScale(RunActors actors, float timeScale) {
    if (PlayerController* cat = street.playerController.Get(); cat && Has(actors, RunActors::Cat))
        cat->SetTimeScaleAnim(timeScale);
    if (PetController* pet = street.petController.Get(); pet && Has(actors, RunActors::Pet))
        pet->SetTimeScaleAnim(timeScale);
    if (Enermy* watcher = enermy.Get(); watcher && Has(actors, RunActors::Watcher))
        watcher->SetTimeScaleAnim(timeScale);
}

// Does nothing until a continue is granted and a press begins. Moving to Resuming at once means
// the same grant cannot be taken twice.
void GameplayController::ResumeOnTap() {
    if (state != RunState::ContinueGranted || !engine::Engine::Get().input().GetPointerDown()) return;
    SetState(RunState::Resuming);
    if (engine::Text* hint = UIController::Instance()->continueTxtIcon.Get()) {
        // The hint's running tweens end before it is hidden, so none goes on changing an inactive
        // text.
        engine::Tweens::Kill(hint);
        hint->gameObject()->SetActive(false);
    }
    // The tap that resumes is not also a jump or a sit: the cat ignores presses until then.
    engine::Tweens::DelayedCall(
        CONTINUE_TAP_GRACE,
        [this] {
            // The run may have been lost or held during the grace time; setting Playing without
            // this check would undo that.
            if (state == RunState::Resuming) SetState(RunState::Playing);
        },
        true)
        .SetLink(this);
}

// hasLose() also covers a granted continue, so a contact or sighting before the player's tap does
// not count as a second loss. The cause is stored for OnContinue, which moves the world back only
// after an obstacle hit. The delayed fail popup belongs to the obstacle branch alone.
void GameplayController::OnPlayerLose(bool byEnemy) {
    if (hasLose() || hasFinish()) return;
    lostToWatcher = byEnemy;
    SetState(RunState::Lost);
    PlayerController* cat = street.playerController.Get();
    Enermy* watcher = enermy.Get();
    if (byEnemy) {
        if (watcher) watcher->SetAnimation("found", false);
        if (cat) cat->SetAnimation("cry", true);
        if (PetController* pet = street.petController.Get()) pet->SetAnimation("cry", true, false, false);
    } else {
        if (cat) {
            if (engine::ParticleSystem* effect = cat->Vfx()) effect->Stop();
            cat->SetAnimation("hit", false);
        }
        if (PetController* pet = street.petController.Get()) pet->SetAnimation("hit", false, false, false);
        // A continue granted meanwhile (the popup was opened by other means) wants no popup.
        engine::Tweens::DelayedCall(FAIL_POPUP_DELAY, [this] {
            if (state == RunState::Lost) UIController::Instance()->ShowFailPopup();
        }).SetLink(this);
    }
    SoundController* sound = SoundController::Instance();
    if (cat) {
        if (engine::AudioSource* source = cat->audioSource.Get()) source->Stop();
        cat->ResetVehicleBonusSpeed();
    }
    sound->PlayOneShotClipByName(SoundController::PLAYER_DEAD);
    // This plays on the cat's own source, so it has to come after the Stop above, which would
    // otherwise cut it off.
    if (cat) sound->PlayObjectSound(cat->audioSource.Get(), SoundController::BOSS_LOSE, false);
    sound->PauseBGM();
    if (watcher) {
        // The watcher's scans end here; OnContinue starts them again with StartEnemyAttack.
        watcher->SetActiveFovs(false);
        watcher->StopEnemyAttack();
        watcher->PauseAudioSource();
    }
    Vibration::Vibrate(Vibration::HIT_MS);
    DataManager::Instance()->TrackGameEvent(EventType::DetectByEnemy, 1);
    SkylarkController::Instance()->TrackEvent("level_lose", "level", LevelParameter(curLevelData));
}

void GameplayController::OnContinue() {
    if (PlayerController* cat = street.playerController.Get()) cat->SetAnimation("stand", true, true, true);
    if (PetController* pet = street.petController.Get()) pet->SetAnimation("stand", true, true, true);
    Enermy* watcher = enermy.Get();
    if (watcher) watcher->SetAnimation("idle", false);
    if (!lostToWatcher) {
        // All the layers go back together, so the cat does not resume on top of the obstacle it
        // hit. With the default of 6 units, a hit at distance 50 puts the cat at 44. After a
        // sighting there is nothing to clear, and the street stays where it is.
        for (const StreetLayer& layer : StreetLayers()) layer.MoveBack(backPosContinue);
    }
    // The scans go on from where the street began: those the cat has passed are skipped.
    if (watcher) {
        if (DataManager::Instance()->gameplayMode == GameplayMode::Endless) {
            watcher->StartEnemyAttack(curEndlessLv, endlessLvStart);
        } else {
            watcher->StartEnemyAttack(curLevelData, 0);
        }
    }
    SoundController::Instance()->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    // Only a lost run begins to wait for a tap; a run in another state keeps that state.
    if (state == RunState::Lost) SetState(RunState::ContinueGranted);
    if (engine::Text* hint = UIController::Instance()->continueTxtIcon.Get()) {
        hint->gameObject()->SetActive(true);
        Ultils::FadeVfx(hint);
    }
    if (PlayerController* cat = street.playerController.Get()) {
        if (engine::ParticleSystem* effect = cat->Vfx()) effect->Play();
    }
}

void GameplayController::OnPlayerFinish() {
    if (GameplayBtnPanel* hints = UIController::Instance()->gameplayBtnPanel.Get()) hints->Hide();
    // From here OnPlayerLose returns at once, so a late contact or sighting cannot turn the win
    // into a loss.
    SetState(RunState::Finished);
    HideHiddenObject();
    DataManager* data = DataManager::Instance();
    data->canShowRatePopup = true;
    SkylarkController::Instance()->TrackEvent("level_win", "level", LevelParameter(curLevelData));
    SoundController::Instance()->PlayBgMusicByName(SoundController::WIN, true);
    PlayerController* cat = street.playerController.Get();
    if (cat) {
        if (engine::AudioSource* source = cat->audioSource.Get()) source->Stop();
    }
    Enermy* watcher = enermy.Get();
    if (watcher) watcher->SetActiveFovs(false);
    street.DisableActiveObjects();
    if (watcher) watcher->OnDisableObject();
    // The street no longer carries the run, so the actors themselves move right: a cat at world x
    // 0 ends at 1.8.
    auto walkOn = [](engine::Transform* t) {
        return engine::Tweens::MoveX(t, t->position().x + FINISH_WALK, FINISH_WALK_TIME);
    };
    if (street.playerShadow) walkOn(street.playerShadow);
    PetController* pet = street.petController.Get();
    if (pet) walkOn(pet->transform());
    if (cat) {
        // The win poses and the camera wait for the end of the cat's walk. The actors are looked
        // up again because half a second has passed and either may be gone.
        walkOn(cat->transform()).OnComplete([this] {
            if (PlayerController* c = street.playerController.Get()) c->SetAnimation("win", true);
            if (PetController* p = street.petController.Get()) p->SetAnimation("win", true, false, false);
            StartRoutine(CameraFocusPlayer());
        });
        if (engine::ParticleSystem* effect = cat->Vfx()) effect->Stop();
    }
}

bool GameplayController::IsCompleteNewLevel() const {
    return DataManager::Instance()->IsNextLevel(curLevelData);
}

// Goes through the setter because OnScoreChange has to follow every change of the score.
void GameplayController::SetPlayerScore() {
    if (DataManager::Instance()->gameplayMode != GameplayMode::Endless) return;
    SetEndlessScore(endlessScore + 1);
}

}  // namespace game
