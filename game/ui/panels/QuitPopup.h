#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

/// Asks before the game closes: leave (the app quits as when its window closes) or stay.
class QuitPopup : public BasePanel {
public:
    engine::Ref<engine::Button> yesBtn;
    /// Stays; the popup's way out.
    engine::Ref<engine::Button> noBtn;

    engine::Button* BackButton() const override;
    void OnBtnYesClicked();
    void OnBtnNoClicked();

protected:
    void Awake() override;
};

}  // namespace game
