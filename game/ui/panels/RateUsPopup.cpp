#include "game/ui/panels/RateUsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/data/DataManager.h"
#include "game/play/SoundController.h"
#include "game/services/Ultils.h"

namespace game {

void RateUsPopup::Awake() {
    BasePanel::Awake();
    BindButton("rateUsBtn", rateUsBtn, [this] { OnRateUs(); }, ButtonSound::Silent);
    BindButton("noThanksBtn", noThanksBtn, [this] { Hide(); });
}

void RateUsPopup::Show() {
    BasePanel::Show();
    if (engine::Button* rate = rateUsBtn.Get(); rate && rate->gameObject()->parent()) {
        Ultils::ScaleShowFx(rate->gameObject()->parent()->transform());
    }
    DataManager::Instance()->canShowRatePopup = false;
    engine::Button* noThanks = noThanksBtn.Get();
    if (!noThanks) return;
    noThanks->gameObject()->SetActive(false);
    engine::Tweens::DelayedCall(
        NO_THANKS_DELAY,
        [later = noThanksBtn] {
            if (engine::Button* button = later.Get()) Ultils::ScaleShowFx(button->transform());
        },
        true);
}

void RateUsPopup::OnRateUs() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    if (engine::UrlOpener* opener = engine::Engine::Get().services().urlOpener.get()) {
        opener->Open(Ultils::GetUrlGameOnStore());
    }
    DataManager::Instance()->MarkRated();
    Hide();
}

engine::Button* RateUsPopup::BackButton() const { return noThanksBtn.Get(); }

}  // namespace game
