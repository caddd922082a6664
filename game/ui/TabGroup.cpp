/*
 * Plays the tap and asks for an interstitial; the tapped tab is ignored and tabSelected is not
 * touched, so a derived bar must set it.
 */
#include "game/ui/TabGroup.h"

#include "game/feedback/SoundController.h"
#include "game/services/AdsController.h"

namespace game {

void TabGroup::OnTabSelected(TabBtn*) {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    AdsController::Instance()->ShowInterstitial();
}

}  // namespace game
