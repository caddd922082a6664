/*
 * Runs the pause as a small state machine over `paused` and `countIn`. Pause freezes the run, the
 * music and the engine, then shows the buttons; while `paused` is set, a negative `countIn` means
 * waiting for a choice and a positive one means counting in. Each way out goes through Release,
 * which undoes the freeze: resume reaches it from Update when the count ends, restart and home
 * call it at once.
 */
#include "game/ui/panels/PausePopup.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayTravelController.h"
#include "game/ui/SoundToggles.h"
#include "game/ui/ToggleBtn.h"
#include "game/ui/UIController.h"

namespace game {

// Either kind of run counts, and each controller may be absent, hence the null checks.
bool PausePopup::CanPause() {
    const GameplayController* run = GameplayController::Instance();
    const GameplayTravelController* bonus = GameplayTravelController::Instance();
    return (run && run->isPlaying()) || (bonus && bonus->isPlaying());
}

void PausePopup::Awake() {
    BasePanel::Awake();
    // The game is frozen while this shows: its buttons and its count-in run all the same.
    updatesWhileSuspended = true;
    BindButton("resumeBtn", resumeBtn, [this] { OnBtnResumeClicked(); });
    BindButton("restartBtn", restartBtn, [this] { OnBtnRestartClicked(); });
    BindButton("homeBtn", homeBtn, [this] { OnBtnHomeClicked(); });
    Bind("toggleBgm", toggleBgm);
    Bind("toggleSfx", toggleSfx);
    Bind("card", card);
    Bind("countTxt", countTxt);
    if (ToggleBtn* toggle = toggleBgm.Get()) ListenMusicToggle(*toggle);
    if (ToggleBtn* toggle = toggleSfx.Get()) ListenSoundToggle(*toggle);
}

void PausePopup::Pause() {
    // The `paused` check keeps a second request, for instance during the count-in, from freezing
    // again and resetting the count.
    if (paused || !CanPause()) return;
    paused = true;
    countIn = -1;
    // May be null when the run under way is a bonus street; the engine freeze below applies either
    // way.
    if (GameplayController* run = GameplayController::Instance())
        run->FreezeRun(RunActors::All, Silence::All);
    SoundController::Instance()->PauseBGM();
    engine::Engine::Get().SetFrozen(true);
    Show();
    // A previous count-in left the card hidden and the number showing, so both are put back here.
    if (engine::GameObject* buttons = card.Get()) buttons->SetActive(true);
    if (engine::Text* count = countTxt.Get()) count->gameObject()->SetActive(false);
    const PlayerData& record = DataManager::Instance()->Record();
    // The switches are set from the record on each opening, since music and sound may have changed
    // elsewhere.
    if (ToggleBtn* toggle = toggleBgm.Get()) toggle->SetEnable(record.music);
    if (ToggleBtn* toggle = toggleSfx.Get()) toggle->SetEnable(record.sound);
}

void PausePopup::Update() {
    if (!paused) return;
    if (countIn < 0) {
        // The game's own back handling is frozen with it: the key resumes from here.
        if (engine::Engine::Get().input().GetAction(engine::KeyAction::Back)) OnBtnResumeClicked();
        return;
    }
    // Unscaled time, so that the count follows real seconds while the game is frozen.
    countIn -= engine::Time::unscaledDeltaTime();
    if (countIn > 0) {
        if (engine::Text* count = countTxt.Get()) {
            // Rounds up, so each number stays for a whole step: 1.2 s left gives 1.2 / 0.5 = 2.4,
            // shown as 3; 0.9 s gives 2; 0.4 s gives 1. Zero is never shown, because the branch
            // needs time left.
            count->text = std::to_string(static_cast<int>(std::ceil(countIn / COUNT_STEP_SECONDS)));
        }
        return;
    }
    Release();
    Hide();
}

void PausePopup::OnBtnResumeClicked() {
    // A count-in is already under way, so another press must not start it over.
    if (countIn >= 0) return;
    // 3 steps of 0.5 s give 1.5 s. From here Update does the rest.
    countIn = COUNT_FROM * COUNT_STEP_SECONDS;
    if (engine::GameObject* buttons = card.Get()) buttons->SetActive(false);
    if (engine::Text* count = countTxt.Get()) {
        count->text = std::to_string(COUNT_FROM);
        count->gameObject()->SetActive(true);
    }
}

void PausePopup::OnBtnRestartClicked() {
    // The freeze is lifted before the run is restarted, so the new run doesn't begin in a frozen
    // game.
    Release();
    Hide();
    UIController::Instance()->RestartRun();
}

void PausePopup::OnBtnHomeClicked() {
    Release();
    Hide();
    UIController::Instance()->ReturnHome();
}

// Mirrors Pause and must pass the same RunActors and Silence values, or part of the run would stay
// frozen. It leaves the panel showing; callers hide it themselves.
void PausePopup::Release() {
    paused = false;
    countIn = -1;
    engine::Engine::Get().SetFrozen(false);
    if (GameplayController* run = GameplayController::Instance())
        run->UnfreezeRun(RunActors::All, Silence::All);
    SoundController::Instance()->ResumeBGM();
}

}  // namespace game
