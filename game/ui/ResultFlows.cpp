/*
 * Joins the sound, gameplay, advert and UI controllers into the steps that follow a run, keeping
 * no state of its own.
 */
#include "game/ui/ResultFlows.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/feedback/SoundController.h"
#include "game/play/GameplayController.h"
#include "game/services/AdsController.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIController.h"

namespace game {

void ContinueRun(BasePanel& popup) {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    GameplayController::Instance()->OnContinue();
    popup.Hide();
}

void ContinueAfterAdvert(BasePanel& popup) {
    popup.ChoiceAfterAdvert([shown = &popup] { ContinueRun(*shown); });
}

void ClaimThenHome(BasePanel& panel, std::int32_t gold, engine::Button* from,
                   std::initializer_list<engine::Button*> claimButtons) {
    // The buttons are shut before the gold is credited, so a second tap cannot claim it again.
    // Null entries are allowed and skipped.
    for (engine::Button* button : claimButtons) {
        if (button) button->SetInteractable(false);
    }
    UIController::Instance()->ClaimGold(gold, from ? from->transform() : panel.transform(),
                                        [] { UIController::Instance()->ReturnHome(); });
}

}  // namespace game
