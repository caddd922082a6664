#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The endless mode's start card, opened from the home screen in place of it: the score the
/// next gift asks for, and the way into an endless run or back home.
class EndlessModePanel : public BasePanel {
public:
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> backBtn;
    /// The score of the next gift, written once: it does not change while the scene lives.
    engine::Ref<engine::Text> claimRewardPoint;

    /// Starts an endless run; a tap while a run is under way does nothing more.
    void OnStartBtnClicked();
    /// Back to the home screen: the top bar in normal mode, the tabs back.
    void Hide() override;
    engine::Button* BackButton() const override;

protected:
    void Awake() override;
};

}  // namespace game
