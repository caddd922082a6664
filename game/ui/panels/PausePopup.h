#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ToggleBtn;

/// The pause of a run: the run's pause button, the back key during a run and the app going to
/// the background mid-run open it. The whole game stands still under it (Engine::SetFrozen):
/// the run, its watcher, every routine and tween, and the music. RESUME counts the run back in
/// ("3", "2", "1" over COUNT_IN_SECONDS of real time, the game still frozen) and lets it go on
/// exactly where it stood; RESTART plays the level again from its start; HOME leaves the run;
/// the switches set music and sound as the settings do. Its own behaviours run while the game
/// is frozen.
class PausePopup : public BasePanel {
public:
    /// Real seconds each number of the count-in stays.
    static constexpr float COUNT_STEP_SECONDS = 0.5f;
    static constexpr int COUNT_FROM = 3;

    engine::Ref<engine::Button> resumeBtn;
    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<ToggleBtn> toggleBgm;
    engine::Ref<ToggleBtn> toggleSfx;
    /// The card with the buttons, hidden while the count-in shows.
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> countTxt;

    /// True while a run (a level, an endless run or a bonus street) is under way and can be paused.
    static bool CanPause();
    /// Pauses the run under way and opens; nothing when there is none or it is open already.
    void Pause();
    /// True from Pause until the count-in has let the run go.
    bool IsPaused() const { return paused; }
    engine::Button* BackButton() const override { return resumeBtn.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnBtnResumeClicked();
    void OnBtnRestartClicked();
    void OnBtnHomeClicked();
    /// Lets the game go again, without the count-in (restart and home leave the run anyway).
    void Release();

    bool paused = false;
    /// Real seconds left of the count-in; negative when none is under way.
    float countIn = -1;
};

}  // namespace game
