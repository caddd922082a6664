#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The endless run's result: a continue for a rewarded advert while a 5 s ring runs down
/// (declined from 2 s on), then the score against the gift threshold, the gift gold when the
/// threshold is reached, and the claim of score x 3 gold, or x 9 after a rewarded advert.
/// Continues are not limited: each loss shows the offer again.
class FailEndlessPopup : public BasePanel {
public:
    /// Gold per point of the score: the claim, and the claim after an advert.
    static constexpr std::int32_t CLAIM_GOLD_PER_POINT = 3;
    static constexpr std::int32_t CLAIM_BONUS_GOLD_PER_POINT = 9;

    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> claimBonusBtn;
    engine::Ref<engine::Text> amountClaimTxt;
    engine::Ref<engine::Text> amountClaimBonusTxt;
    /// Filled with the score against the gift threshold.
    engine::Ref<engine::Image> processBar;
    /// "x {score}" and "x {best}".
    engine::Ref<engine::Text> scoreTxt;
    engine::Ref<engine::Text> bestScoreTxt;
    engine::Ref<engine::Text> giftPointTxt;
    engine::Ref<engine::Text> scorePointTxt;
    /// Declines the continue; its parent is the continue row.
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> continueBtn;
    /// The result group: the bar and the claims.
    engine::Ref<engine::GameObject> processSkinOb;
    /// Rides on the tip of the bar.
    engine::RectTransform* processIcon = nullptr;
    /// The continue offer.
    engine::Ref<engine::GameObject> continueOb;
    /// The countdown ring of the offer.
    engine::Ref<engine::Image> cdTimeImg;
    /// Where the gift coins start.
    engine::Transform* rewardTrf = nullptr;

    /// Fills in this run's score and the best, and starts the countdown.
    void Show() override;
    engine::Button* BackButton() const override;
    /// A continue once a rewarded advert has paid; the countdown runs on meanwhile.
    void OnBtnContinueClicked();
    /// Declines the continue: an interstitial advert, then the result.
    void OnBtnCloseClicked();
    void OnBtnClaimClicked();
    /// The claim of CLAIM_BONUS_GOLD_PER_POINT once a rewarded advert has paid.
    void OnBtnClaimBonusClicked();

protected:
    void Awake() override;

private:
    /// The continue's countdown, one step a frame.
    engine::Routine CdTimeContinue();
    /// The result bar filling up to the score, then the gift and the claim buttons.
    engine::Routine IProcess();
    /// Hides the offer and shows the result.
    void ShowResult();
    /// Pays the claim and flies its coins from `from`; the scene reloads once they are counted.
    void Claim(std::int32_t goldPerPoint, engine::Button* from);
    /// The gift threshold from before this run's claim.
    std::int32_t giftPoint = 0;
};

}  // namespace game
