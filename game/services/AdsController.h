#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/Ads.h"
#include "game/foundation/Singleton.h"

namespace game {

/// Every screen's way to adverts: a banner at the bottom, interstitials paced by the
/// remote "AdsConfig" (`time`: least game seconds between two), rewarded adverts whose
/// completion pays, and app-open adverts on a return to the app. Made once, in the start
/// scene, and kept across scene loads, so the pacing and the loaded adverts carry over
/// from run to run. Failed loads retry after a delay, through the high, medium and low
/// units first when `isNewLoadingSystem` is set. At most one load per format is in
/// flight, and none before the network is ready.
class AdsController : public Singleton<AdsController> {
public:
    /// Pacing used when neither the remote nor the in-app "AdsConfig" gives a positive `time`.
    static constexpr std::int32_t DEFAULT_INTERSTITIAL_TIME = 120;
    /// Seconds after an interstitial or a paid rewarded advert in which a return to the app
    /// shows no app-open advert.
    static constexpr double APP_OPEN_GUARD = 30;
    /// Real seconds between the close of a paid rewarded advert and its completion.
    static constexpr float REWARD_DELAY = 0.1f;

    std::string appOpenId, bannerId, interstitialId, highInterstitialId, mediumInterstitialId,
        lowInterstitialId, rewardedId, highRewardedId, mediumRewardedId, lowRewardedId;
    bool isNewLoadingSystem = false;
    /// Seconds before a failed load is tried again.
    float requestBannerDelay = 15;
    float requestInterstitialDelay = 15;
    float requestRewardedDelay = 15;
    /// Use the network's public test units instead of the configured ones.
    bool isTestAds = true;
    /// Made once the network is ready; no load goes out before.
    std::optional<engine::AdRequest> adRequest;
    std::shared_ptr<engine::FullScreenAd> appOpenAd;
    std::shared_ptr<engine::FullScreenAd> interstitial;
    std::unique_ptr<engine::BannerView> banner;
    std::shared_ptr<engine::FullScreenAd> rewarded;
    std::function<void()> OnRewardedCompleted;
    std::function<void()> OnRewardedSkiped;
    /// The rewarded advert on screen has been watched through.
    bool isRewarded = false;
    bool isBannerShown = false;
    /// Game time of the last interstitial or paid rewarded advert.
    double timeShowInter = -60;
    /// The same, for the app-open guard.
    double timeShowAppOpen = -10;
    bool canShowAppOpen = true;

    AdsController() = default;
    AdsController(const AdsController& other);
    ~AdsController() override;

    std::string AppOpenId() const;
    std::string BannerId() const;
    std::string InterstitialId() const;
    std::string HighInterstitialId() const;
    std::string MediumInterstitialId() const;
    std::string LowInterstitialId() const;
    std::string RewardedId() const;
    std::string HighRewardedId() const;
    std::string MediumRewardedId() const;
    std::string LowRewardedId() const;

    /// Least game seconds between two interstitials, read afresh from "AdsConfig".
    std::int32_t InterstitialTime();

    /// Shows an interstitial when the pacing allows and one is loaded; never calls back.
    void ShowInterstitial();
    /// A loaded interstitial can show; otherwise a load starts and false comes back.
    bool IsInterstitialReady();
    /// Shows a rewarded advert when one is loaded: `onComplete` runs 0.1 s (real) after
    /// it closes, only when it was watched through; `onSkip` (may be empty) when it closed
    /// early or failed to show. With none loaded, neither ever runs and a load starts.
    /// True when an advert is shown.
    bool ShowRewarded(std::function<void()> onComplete, std::function<void()> onSkip);
    bool IsRewardedReady();
    void ShowAppOpenAd();
    bool IsAppOpenAdsReady() const;
    void RequestAppOpen();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RequestInterstitial();
    void RequestRewarded();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    /// Loads an interstitial or rewarded advert from tier `tier` of the waterfall (0 high
    /// or the plain unit, 1 medium, 2 low); a failure goes down a tier, or waits and
    /// starts again from the top.
    void LoadWaterfall(engine::AdFormat format, int tier);
    std::string WaterfallUnit(engine::AdFormat format, int tier) const;
    void OnInterstitialLoaded(std::shared_ptr<engine::FullScreenAd> ad);
    void OnRewardedLoaded(std::shared_ptr<engine::FullScreenAd> ad);
    void OnRewardedClosed();
    /// Runs `fn` on this controller after `seconds` of real time, if it still exists.
    void Later(float seconds, std::function<void(AdsController&)> fn);
    /// The device's network, or nullptr after one error line.
    engine::AdsNetwork* Network();

    bool loadingAppOpen = false;
    bool loadingInterstitial = false;
    bool loadingRewarded = false;
    bool loadingBanner = false;
    /// A full-screen advert of ours covers the app: its pause is not a trip to the background.
    bool showingAd = false;
    bool reportedNoNetwork = false;
    bool reportedNoConfig = false;
};

}  // namespace game
