#include "game/services/AdsController.h"

namespace game {

void AdsController::ShowInterstitial() {}

void AdsController::ShowRewarded(std::function<void()>, std::function<void()> onSkip) {
    if (onSkip) onSkip();
}

}  // namespace game
