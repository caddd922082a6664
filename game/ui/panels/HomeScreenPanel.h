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

    /// Starts a normal run; a second tap while a run is starting or running does nothing.
    void OnBtnStartClicked();
    /// Asks whether to leave the game (UIController's quit popup).
    bool OnBack() override;

protected:
    void Awake() override;
};

}  // namespace game
