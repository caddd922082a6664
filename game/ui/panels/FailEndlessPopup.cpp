/*
 * Takes the player from a lost endless run to its payout in stages. Show fills the labels and
 * starts CdTimeContinue; when the ring runs out, or the close button is pressed, ShowResult swaps
 * the offer for the result and starts IProcess, which fills the bar, pays any gift and brings in
 * the claim buttons. Both claims end in Claim with their own rate. The stages are routines of this
 * popup, so a step that cuts one short must stop it before starting the next.
 */
#include "game/ui/panels/FailEndlessPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/play/GameplayController.h"
#include "game/services/AdsController.h"
#include "game/ui/BarFill.h"
#include "game/services/Ultils.h"
#include "game/ui/ResultFlows.h"
#include "game/ui/UIController.h"

namespace game {
namespace {

/// The continue's countdown, seconds; the decline shows once DECLINE_FROM are left.
constexpr float COUNTDOWN_TIME = 5.0f;
constexpr float DECLINE_FROM = 3.0f;
/// Real seconds between the bonus claim popping in and the plain claim.
constexpr float PLAIN_CLAIM_DELAY = 2.0f;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

std::string Times(std::int32_t value) { return "x " + std::to_string(value); }

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

engine::GameObject* ObjectOf(engine::Button* button) { return button ? button->gameObject() : nullptr; }

}  // namespace

void FailEndlessPopup::Awake() {
    BasePanel::Awake();
    BindChoice("claimBtn", claimBtn, [this] { OnBtnClaimClicked(); });
    BindChoice("claimBonusBtn", claimBonusBtn, [this] { OnBtnClaimBonusClicked(); });
    BindChoice("closeBtn", closeBtn, [this] { OnBtnCloseClicked(); });
    // The advert continue taps once the advert has paid.
    BindChoice(
        "continueBtn", continueBtn, [this] { OnBtnContinueClicked(); }, ButtonSound::Silent);
    Bind("amountClaimTxt", amountClaimTxt);
    Bind("amountClaimBonusTxt", amountClaimBonusTxt);
    Bind("processBar", processBar);
    Bind("scoreTxt", scoreTxt);
    Bind("bestScoreTxt", bestScoreTxt);
    Bind("giftPointTxt", giftPointTxt);
    Bind("scorePointTxt", scorePointTxt);
    Bind("processSkinOb", processSkinOb);
    Bind("processIcon", processIcon);
    Bind("continueOb", continueOb);
    Bind("cdTimeImg", cdTimeImg);
    Bind("rewardTrf", rewardTrf);
}

void FailEndlessPopup::Show() {
    BasePanel::Show();
    const std::int32_t score = GameplayController::Instance()->EndlessScore();
    DataManager* data = DataManager::Instance();
    giftPoint = data->GetGiftPointEndlessMode();
    SetText(scoreTxt.Get(), Times(score));
    SetText(bestScoreTxt.Get(), Times(data->Record().besScoreEndlessMode));
    SetText(giftPointTxt.Get(), std::to_string(giftPoint));
    SetText(scorePointTxt.Get(), std::to_string(score));
    // A score of 40 shows 360 here and 120 on the plain claim, the same products that Claim hands
    // on.
    SetText(amountClaimBonusTxt.Get(), std::to_string(score * CLAIM_BONUS_GOLD_PER_POINT));
    SetText(amountClaimTxt.Get(), std::to_string(score * CLAIM_GOLD_PER_POINT));
    // A countdown or bar fill left from an earlier showing would go on changing the same objects,
    // and an old countdown would call ShowResult a second time.
    StopAllRoutines();
    StartRoutine(CdTimeContinue());
}

engine::Button* FailEndlessPopup::BackButton() const { return closeBtn.Get(); }

engine::Routine FailEndlessPopup::CdTimeContinue() {
    SetActive(ObjectOf(closeBtn.Get()), false);
    SetActive(processSkinOb.Get(), false);
    // A popup shown again after a continue offers it again.
    SetActive(continueOb.Get(), true);
    // Declining or running out hides the whole row, so showing the button alone would not bring it
    // back on a second offer.
    if (engine::GameObject* row = ObjectOf(closeBtn.Get())) SetActive(row->parent(), true);
    float t = COUNTDOWN_TIME;
    // `t` is taken by reference so that each call draws the present value; it lives in the
    // routine's frame and so lasts across the waits. With 3 s left the ring is at 0.6.
    auto fill = [this, &t] {
        if (engine::Image* ring = cdTimeImg.Get()) ring->fillAmount = t / COUNTDOWN_TIME;
    };
    fill();
    co_await engine::NextFrame{};
    while (t > DECLINE_FROM) {
        t -= engine::Time::deltaTime();
        fill();
        co_await engine::NextFrame{};
    }
    SetActive(ObjectOf(closeBtn.Get()), true);
    while (t > 0) {
        t -= engine::Time::deltaTime();
        fill();
        co_await engine::NextFrame{};
    }
    // Running out leads to the same result as a press on close, without the interstitial.
    if (engine::GameObject* row = ObjectOf(closeBtn.Get())) SetActive(row->parent(), false);
    ShowResult();
}

void FailEndlessPopup::OnBtnContinueClicked() { ContinueAfterAdvert(*this); }

void FailEndlessPopup::OnBtnCloseClicked() {
    // Stopped before the result is shown, or the countdown would reach 0 and show it again. It
    // cannot come after ShowResult either, as it would stop the bar routine just started.
    StopAllRoutines();
    AdsController::Instance()->ShowInterstitial();
    if (engine::GameObject* row = ObjectOf(closeBtn.Get())) SetActive(row->parent(), false);
    ShowResult();
    // Declined: the claims that follow are the next choice.
    EndChoice();
}

void FailEndlessPopup::ShowResult() {
    SetActive(continueOb.Get(), false);
    SetActive(processSkinOb.Get(), true);
    StartRoutine(IProcess());
}

engine::Routine FailEndlessPopup::IProcess() {
    // Neither claim can be pressed until the bar has filled and the gift is settled.
    SetActive(ObjectOf(claimBonusBtn.Get()), false);
    SetActive(ObjectOf(claimBtn.Get()), false);
    const std::int32_t score = GameplayController::Instance()->EndlessScore();
    const BarFill fill = StartBarFill(0, static_cast<float>(score), static_cast<float>(giftPoint));
    for (float elapsed = 0; elapsed < FILL_TIME; elapsed += engine::Time::deltaTime()) {
        if (engine::Image* bar = processBar.Get()) {
            bar->fillAmount = fill.At(elapsed);
            if (processIcon) {
                // The icon stops at the bar's end when the score is past the threshold.
                const float tip = std::min(bar->fillAmount, 1.0f) * bar->rectTransform()->size().x;
                // A fill of 0.25 on a bar 400 wide puts the icon at x 100; its y stays as laid
                // out.
                processIcon->anchoredPosition = {tip, processIcon->anchoredPosition.y};
            }
        }
        co_await engine::NextFrame{};
    }
    // The gift is paid whatever the claim that follows.
    if (const std::int32_t gift = DataManager::Instance()->EndlessGift(score); gift > 0)
        UIController::Instance()->ClaimGold(gift, rewardTrf ? rewardTrf : transform());
    if (engine::Button* bonus = claimBonusBtn.Get()) Ultils::ScaleShowFx(bonus->transform());
    engine::Ref<engine::Button> plain = claimBtn.Get();
    // The bonus claim stands alone for the first 2 s. The button is held as a Ref and looked up
    // when the call fires, so one that is gone by then is skipped.
    engine::Tweens::DelayedCall(
        PLAIN_CLAIM_DELAY,
        [plain] {
            if (engine::Button* button = plain.Get()) Ultils::ScaleShowFx(button->transform());
        },
        true)
        .SetLink(this);
}

void FailEndlessPopup::OnBtnClaimClicked() { Claim(CLAIM_GOLD_PER_POINT, claimBtn.Get()); }

void FailEndlessPopup::OnBtnClaimBonusClicked() {
    // The press itself pays nothing: the rate and the button wait in the callback until the advert
    // flow runs it.
    ChoiceAfterAdvert([this] { Claim(CLAIM_BONUS_GOLD_PER_POINT, claimBonusBtn.Get()); });
}

void FailEndlessPopup::Claim(std::int32_t goldPerPoint, engine::Button* from) {
    // The best score and the gold reach the record in one step; the coins only show it.
    const std::int32_t score = GameplayController::Instance()->EndlessScore();
    DataManager::Instance()->ClaimEndlessScore(score);
    // Both buttons are handed over whichever was pressed, while `from` says which one it was.
    ClaimThenHome(*this, score * goldPerPoint, from, {claimBtn.Get(), claimBonusBtn.Get()});
}

}  // namespace game
