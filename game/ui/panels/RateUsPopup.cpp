/*
 * Shows the rating prompt and sends both the rate button and the stars through OnRateUs, which
 * opens the store page, records the rating and closes the prompt. Show hides the decline button
 * and schedules its entrance.
 */
#include "game/ui/panels/RateUsPopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/services/Ultils.h"

namespace game {
namespace {

/// A star past the one tapped.
constexpr engine::Color UNLIT_STAR{0.45f, 0.45f, 0.55f, 1};

}  // namespace

void RateUsPopup::Awake() {
    BasePanel::Awake();
    // Silent because OnRateUs plays the tap sound itself; a sound on the button as well would play
    // twice. The stars are silent for the same reason.
    BindButton(
        "rateUsBtn", rateUsBtn, [this] { OnRateUs(); }, ButtonSound::Silent);
    BindButton("noThanksBtn", noThanksBtn, [this] { Hide(); });
    for (int i = 0; i < STAR_COUNT; ++i) {
        BindButton(
            "star" + std::to_string(i), stars[i], [this, i] { OnStarClicked(i); }, ButtonSound::Silent);
    }
}

void RateUsPopup::OnStarClicked(int index) {
    for (int i = 0; i < STAR_COUNT; ++i) {
        engine::Button* star = stars[i].Get();
        auto* look = star ? star->gameObject()->GetComponent<engine::Image>() : nullptr;
        // The star tapped counts as lit: index 2 lights stars 0, 1 and 2 and dims 3 and 4. White
        // leaves the sprite's own colours untinted.
        if (look) look->color = i <= index ? engine::Color::White() : UNLIT_STAR;
    }
    OnRateUs();
}

void RateUsPopup::Show() {
    BasePanel::Show();
    if (engine::Button* rate = rateUsBtn.Get(); rate && rate->gameObject()->parent()) {
        Ultils::ScaleShowFx(rate->gameObject()->parent()->transform());
    }
    // Cleared on showing, not on rating, so declining uses up this permission too.
    DataManager::Instance()->canShowRatePopup = false;
    engine::Button* noThanks = noThanksBtn.Get();
    if (!noThanks) return;
    // Hidden again on each opening, as an earlier one may have left it visible.
    noThanks->gameObject()->SetActive(false);
    engine::Tweens::DelayedCall(
        NO_THANKS_DELAY,
        [later = noThanksBtn] {
            // The reference is resolved when the call fires, and a button that is gone by then is
            // skipped.
            if (engine::Button* button = later.Get()) Ultils::ScaleShowFx(button->transform());
        },
        true);
}

void RateUsPopup::OnRateUs() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    if (engine::UrlOpener* opener = engine::Engine::Get().services().urlOpener.get()) {
        opener->Open(Ultils::GetUrlGameOnStore());
    }
    // Runs even when there is no URL opener, so the rating is recorded and the prompt closes
    // regardless.
    DataManager::Instance()->MarkRated();
    Hide();
}

engine::Button* RateUsPopup::BackButton() const {
    return noThanksBtn.Get();
}

}  // namespace game
