#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

/// The home screen over the resting street: its start button turns the home view into a run.
class HomeScreenPanel : public BasePanel {
public:
    engine::Ref<engine::Button> startBtn;
    /// Opens endless mode; usable once nine levels are completed.
    engine::Ref<engine::Button> endLessBtn;

    void Show() override;

    /// Starts a normal run; a second tap while a run is starting or running does nothing.
    void OnBtnStartClicked();
    /// Opens the endless mode's start card in place of the home screen.
    void OnBtnEndlessClicked();
    /// Asks whether to leave the game (UIController's quit popup).
    bool OnBack() override;

protected:
    void Awake() override;
    /// Back from an endless run (the scene reloaded in endless mode), the endless card reopens.
    void Start() override;
};

}  // namespace game
