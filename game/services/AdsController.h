#pragma once

#include <functional>

#include "game/foundation/Singleton.h"

namespace game {

/// Every screen's way to adverts. The desktop has no advert network yet: no interstitial
/// is ever due and no rewarded advert is ever loaded.
class AdsController : public Singleton<AdsController> {
public:
    /// Shows an interstitial when the pacing allows and one is loaded; never calls back.
    void ShowInterstitial();
    /// Shows a rewarded advert when one is loaded: `onComplete` runs only when it was watched
    /// through, `onSkip` (may be empty) when it closed early or failed to show.
    void ShowRewarded(std::function<void()> onComplete, std::function<void()> onSkip);
};

}  // namespace game
