#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

/// The rating prompt: "rate now", or a tap on one of its five stars (which light up to the
/// one tapped), opens the game's store page and stops the prompts for good; "no thanks"
/// closes it and comes in only after a second, so a tap meant for the screen below cannot
/// dismiss it.
class RateUsPopup : public BasePanel {
public:
    /// Seconds before the no-thanks button comes in.
    static constexpr float NO_THANKS_DELAY = 1;
    static constexpr int STAR_COUNT = 5;

    /// Its parent is the group of buttons that pops in.
    engine::Ref<engine::Button> rateUsBtn;
    engine::Ref<engine::Button> noThanksBtn;
    /// "star0" to "star4", left to right.
    engine::Ref<engine::Button> stars[STAR_COUNT];

    void Show() override;
    engine::Button* BackButton() const override;
    /// Opens the store page, remembers that the player rated, and closes the prompt.
    void OnRateUs();
    /// Lights the stars up to `index` (0 based) and the rest dim, then rates.
    void OnStarClicked(int index);

protected:
    void Awake() override;
};

}  // namespace game
