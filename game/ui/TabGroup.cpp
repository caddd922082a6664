#include "game/ui/TabGroup.h"

#include "game/play/SoundController.h"

namespace game {

void TabGroup::OnTabSelected(TabBtn*) {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    // The interstitial request (paced by the advert controller) goes here once adverts run.
}

}  // namespace game
