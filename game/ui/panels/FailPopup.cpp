/*
 * Offers three ways on from a lost level: an advert, gold, or giving up. The two continues go
 * through shared run flows, while the close button runs GiveUp, which swaps the offer for the
 * headline, waits, then hides the popup and returns home. The price and the advert flag live in
 * the popup and Show does not reset them, so they carry over from one loss to the next.
 */
#include "game/ui/panels/FailPopup.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/services/AdsController.h"
#include "game/ui/ResultFlows.h"
#include "game/ui/UIController.h"

namespace game {
namespace {

/// Seconds the lost headline stays before the home screen comes back.
constexpr float GIVE_UP_TIME = 1.0f;

}  // namespace

void FailPopup::VisitFields(engine::FieldVisitor& v) {
    BasePanel::VisitFields(v);
    v.Field("startPriceBuyContinue", startPriceBuyContinue);
}

void FailPopup::Awake() {
    BasePanel::Awake();
    Bind("cdTimeImg", cdTimeImg);
    // The advert continue taps once the advert has paid, the gold one once it is paid for.
    BindChoice(
        "continueBtn", continueBtn, [this] { OnBtnContinueClicked(); }, ButtonSound::Silent);
    BindChoice(
        "buyContinueBtn", buyContinueBtn, [this] { OnBtnBuyContinueClicked(); }, ButtonSound::Silent);
    BindChoice("closeBtn", closeBtn, [this] { OnBtnCloseClicked(); });
    Bind("failTitle", failTitle);
    Bind("message", message);
    Bind("priceBuyContinueTxt", priceBuyContinueTxt);
}

void FailPopup::Show() {
    BasePanel::Show();
    if (engine::GameObject* title = failTitle.Get()) title->SetActive(false);
    if (engine::GameObject* offer = message.Get()) offer->SetActive(true);
    if (engine::Button* button = closeBtn.Get()) button->gameObject()->SetActive(true);
    if (engine::Text* price = priceBuyContinueTxt.Get()) price->text = std::to_string(startPriceBuyContinue);
    // Read before the flag is cleared below, so the advert button shows on the first Show and is
    // hidden on later ones.
    if (engine::Button* button = continueBtn.Get()) button->gameObject()->SetActive(isFirtTimeInit);
    isFirtTimeInit = false;
}

void FailPopup::OnBtnContinueClicked() { ContinueAfterAdvert(*this); }

engine::Button* FailPopup::BackButton() const { return closeBtn.Get(); }

void FailPopup::OnBtnBuyContinueClicked() {
    // Without enough gold the price stays as it was and the popup stays open; EndChoice ends this
    // choice so that another can follow.
    if (!DataManager::Instance()->SpendGold(startPriceBuyContinue)) return EndChoice();
    // Doubled only after the payment, so this continue cost the price on the label. From 200 the
    // next ones cost 400 and 800, and the next Show prints the new price.
    startPriceBuyContinue *= 2;
    ContinueRun(*this);
}

void FailPopup::OnBtnCloseClicked() {
    StopAllRoutines();
    if (engine::Button* button = closeBtn.Get()) {
        // Hides the row that holds the button, which keeps it out of reach during the wait in
        // GiveUp.
        if (engine::GameObject* row = button->gameObject()->parent()) row->SetActive(false);
    }
    AdsController::Instance()->ShowInterstitial();
    StartRoutine(GiveUp());
}

engine::Routine FailPopup::GiveUp() {
    if (engine::GameObject* title = failTitle.Get()) title->SetActive(true);
    if (engine::GameObject* offer = message.Get()) offer->SetActive(false);
    SoundController* sound = SoundController::Instance();
    sound->PlayOneShotClipByName(SoundController::LOSE);
    co_await engine::WaitForSeconds{GIVE_UP_TIME};
    // Hiding stops this routine only at its next wait, so the lines after it still run.
    Hide();
    UIController::Instance()->ReturnHome();
}

}  // namespace game
