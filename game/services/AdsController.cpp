/*
 * Loads, shows and paces four kinds of adverts: interstitial, rewarded, app-open and banner. Start
 * initialises the network, and its callback creates adRequest, without which the request methods
 * load nothing. Each format has a loading flag that keeps a second load from starting beside the
 * first; interstitials and rewarded adverts share one waterfall of tiers. Full-screen adverts also
 * share showingAd, canShowAppOpen and the two show times, which keep one advert from following
 * another too closely. Callbacks hold a Ref to the controller and do nothing once it is gone.
 */
#include "game/services/AdsController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/services/Services.h"
#include "engine/tween/Tweens.h"
#include "game/data/AdsConfig.h"
#include "game/data/DataManager.h"
#include "game/services/SafeArea.h"
#include "game/services/SkylarkController.h"

namespace game {
namespace {

// These stand in for the configured units while isTestAds is set; the tiers of a format then share
// one unit.
constexpr const char* TEST_APP_OPEN = "ca-app-pub-3940256099942544/3419835294";
constexpr const char* TEST_BANNER = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* TEST_INTERSTITIAL = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* TEST_REWARDED = "ca-app-pub-3940256099942544/5224354917";
/// The tiers of the waterfall after the first.
constexpr int LAST_TIER = 2;

int ScreenWidth() {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    return render ? render->screenSize().width : 540;
}

}  // namespace

// Only the configuration is copied. Loaded adverts, callbacks, loading flags and show times are
// left at their defaults, so a copy does its own loading.
AdsController::AdsController(const AdsController& other)
    : Singleton(other),
      appOpenId(other.appOpenId),
      bannerId(other.bannerId),
      interstitialId(other.interstitialId),
      highInterstitialId(other.highInterstitialId),
      mediumInterstitialId(other.mediumInterstitialId),
      lowInterstitialId(other.lowInterstitialId),
      rewardedId(other.rewardedId),
      highRewardedId(other.highRewardedId),
      mediumRewardedId(other.mediumRewardedId),
      lowRewardedId(other.lowRewardedId),
      isNewLoadingSystem(other.isNewLoadingSystem),
      requestBannerDelay(other.requestBannerDelay),
      requestInterstitialDelay(other.requestInterstitialDelay),
      requestRewardedDelay(other.requestRewardedDelay),
      isTestAds(other.isTestAds) {}

AdsController::~AdsController() = default;

void AdsController::VisitFields(engine::FieldVisitor& v) {
    v.Field("dontDestroyOnLoad", dontDestroyOnLoad);
    v.Field("appOpenId", appOpenId);
    v.Field("bannerId", bannerId);
    v.Field("interstitialId", interstitialId);
    v.Field("highInterstitialId", highInterstitialId);
    v.Field("mediumInterstitialId", mediumInterstitialId);
    v.Field("lowInterstitialId", lowInterstitialId);
    v.Field("rewardedId", rewardedId);
    v.Field("highRewardedId", highRewardedId);
    v.Field("mediumRewardedId", mediumRewardedId);
    v.Field("lowRewardedId", lowRewardedId);
    v.Field("isNewLoadingSystem", isNewLoadingSystem);
    v.Field("requestBannerDelay", requestBannerDelay);
    v.Field("requestInterstitialDelay", requestInterstitialDelay);
    v.Field("requestRewardedDelay", requestRewardedDelay);
    v.Field("isTestAds", isTestAds);
}

std::string AdsController::AppOpenId() const {
    return isTestAds ? TEST_APP_OPEN : appOpenId;
}
std::string AdsController::BannerId() const {
    return isTestAds ? TEST_BANNER : bannerId;
}
std::string AdsController::InterstitialId() const {
    return isTestAds ? TEST_INTERSTITIAL : interstitialId;
}
std::string AdsController::HighInterstitialId() const {
    return isTestAds ? TEST_INTERSTITIAL : highInterstitialId;
}
std::string AdsController::MediumInterstitialId() const {
    return isTestAds ? TEST_INTERSTITIAL : mediumInterstitialId;
}
std::string AdsController::LowInterstitialId() const {
    return isTestAds ? TEST_INTERSTITIAL : lowInterstitialId;
}
std::string AdsController::RewardedId() const {
    return isTestAds ? TEST_REWARDED : rewardedId;
}
std::string AdsController::HighRewardedId() const {
    return isTestAds ? TEST_REWARDED : highRewardedId;
}
std::string AdsController::MediumRewardedId() const {
    return isTestAds ? TEST_REWARDED : mediumRewardedId;
}
std::string AdsController::LowRewardedId() const {
    return isTestAds ? TEST_REWARDED : lowRewardedId;
}

void AdsController::Awake() {
    Singleton::Awake();
    engine::Ref<AdsController> self(this);
    // The band is the banner's from the start: a banner that loads later moves nothing.
    SafeArea::keepsBannerBand = [self] { return self && engine::Engine::Get().services().ads != nullptr; };
}

void AdsController::OnDestroy() {
    if (banner) banner->Destroy();
}

void AdsController::Start() {
    engine::AdsNetwork* network = Network();
    if (!network) return;
    engine::Ref<AdsController> self(this);
    network->Initialize([self] {
        AdsController* ads = self.Get();
        if (!ads) return;
        // The request has to exist before the four calls below, as each returns without loading
        // while adRequest is empty.
        ads->adRequest.emplace();
        ads->RequestAppOpen();
        ads->RequestInterstitial();
        ads->RequestRewarded();
        ads->RequestBanner();
    });
}

void AdsController::Update() {
    // Lifts the block on app-open adverts once more than APP_OPEN_GUARD seconds have passed since
    // the last recorded show.
    if (engine::Time::time() - timeShowAppOpen > APP_OPEN_GUARD && !canShowAppOpen) canShowAppOpen = true;
}

void AdsController::OnApplicationPause(bool paused) {
    // Our own advert pauses the app too; only a real return from elsewhere may show one.
    if (!paused && !showingAd) ShowAppOpenAd();
}

engine::AdsNetwork* AdsController::Network() {
    engine::AdsNetwork* network = engine::Engine::Get().services().ads.get();
    if (!network && !reportedNoNetwork) engine::Log::Error("no ads network");
    // Once set, the flag stays set, so a missing network is logged a single time though each
    // request asks again.
    reportedNoNetwork = reportedNoNetwork || !network;
    return network;
}

// Runs `fn` after `seconds` and hands it the live controller; if the controller is gone by then,
// the call is dropped. Callers therefore use the argument and need not capture `this`.
void AdsController::Later(float seconds, std::function<void(AdsController&)> fn) {
    engine::Ref<AdsController> self(this);
    // Retries and completions run on real time: a freeze of the game must not hold them.
    engine::Tweens::DelayedCall(
        seconds,
        [self, fn = std::move(fn)] {
            if (AdsController* ads = self.Get()) fn(*ads);
        },
        true);
}

std::int32_t AdsController::InterstitialTime() {
    // A missing or non-positive time would show an interstitial on every chance: it never
    // switches the pacing off, the in-app default stands in for it.
    const SkylarkController* skylark = SkylarkController::Instance();
    // The sources are tried in order: remote value, in-app default, then the constant. A remote
    // time of 0 with a default of 45 gives 45; with no usable default it gives
    // DEFAULT_INTERSTITIAL_TIME.
    std::optional<AdsConfig> config = skylark->GetRemoteConfig<AdsConfig>("AdsConfig");
    if (config && config->time > 0) return config->time;
    std::optional<AdsConfig> fallback = skylark->GetDefaultConfig<AdsConfig>("AdsConfig");
    const std::int32_t time = fallback && fallback->time > 0 ? fallback->time : DEFAULT_INTERSTITIAL_TIME;
    // Logged on the first fallback only, as this runs at each chance to show an interstitial.
    if (!reportedNoConfig)
        engine::Log::Error("AdsConfig without a positive time: interstitials paced by the in-app default of " +
                           std::to_string(time) + " s");
    reportedNoConfig = true;
    return time;
}

// Interstitials

void AdsController::ShowInterstitial() {
    // With a time of 60 and the last show at 100, a call at 159 is refused and one at 160 goes on.
    if (engine::Time::time() - timeShowInter < InterstitialTime()) return;
    // When nothing is ready this chance is lost, but the check has started a load for a later one.
    if (!IsInterstitialReady()) return;
    showingAd = true;
    interstitial->Show();
    engine::Log::Info("Show interstitial");
    // Both times move together, so the app-open guard also counts from this interstitial.
    timeShowInter = timeShowAppOpen = engine::Time::time();
    canShowAppOpen = false;
}

bool AdsController::IsInterstitialReady() {
    if (interstitial && interstitial->CanShowAd()) return true;
    RequestInterstitial();
    return false;
}

void AdsController::RequestInterstitial() {
    // The flag stays set through all tiers and the retry delay, so calls made meanwhile do not
    // start a second chain.
    if (!adRequest || loadingInterstitial) return;
    interstitial = nullptr;
    loadingInterstitial = true;
    LoadWaterfall(engine::AdFormat::Interstitial, 0);
}

// Tries one tier and, on failure, calls itself for the next. With isNewLoadingSystem the order is
// 0, 1, 2, then a pause of the format's delay and a new start at 0. Without it, a failure at tier
// 0 goes straight to the pause. The generic callback serves both formats, and a null error means
// the advert was loaded.
void AdsController::LoadWaterfall(engine::AdFormat format, int tier) {
    engine::AdsNetwork* network = Network();
    if (!network) return;
    const bool isInterstitial = format == engine::AdFormat::Interstitial;
    const std::string unit = WaterfallUnit(format, tier);
    engine::Ref<AdsController> self(this);
    auto loaded = [self, format, isInterstitial, tier](auto ad, const engine::AdError* error) {
        AdsController* ads = self.Get();
        if (!ads) return;
        if (!error)
            return isInterstitial ? ads->OnInterstitialLoaded(std::move(ad))
                                  : ads->OnRewardedLoaded(std::move(ad));
        // Only the first tier's failure is logged, so one pass down the waterfall leaves one line.
        if (tier == 0) {
            engine::Log::Info(
                std::string(isInterstitial ? "Failed to load interstitial: " : "Failed to load rewarded: ") +
                error->message);
        }
        if (ads->isNewLoadingSystem && tier < LAST_TIER) return ads->LoadWaterfall(format, tier + 1);
        const float delay = isInterstitial ? ads->requestInterstitialDelay : ads->requestRewardedDelay;
        ads->Later(delay, [isInterstitial](AdsController& a) {
            if (isInterstitial) {
                // The flag must be cleared first, or the request on the next line would return at
                // once and the retries would end.
                a.loadingInterstitial = false;
                a.RequestInterstitial();
            } else {
                a.loadingRewarded = false;
                a.RequestRewarded();
            }
        });
    };
    if (isInterstitial) {
        network->LoadInterstitial(unit, *adRequest, loaded);
    } else {
        network->LoadRewarded(unit, *adRequest, loaded);
    }
}

// Without isNewLoadingSystem the tier is ignored and the format's single unit is used. With it, 0
// is high, 1 is medium and anything else is low.
std::string AdsController::WaterfallUnit(engine::AdFormat format, int tier) const {
    if (format == engine::AdFormat::Interstitial) {
        if (!isNewLoadingSystem) return InterstitialId();
        return tier == 0 ? HighInterstitialId() : tier == 1 ? MediumInterstitialId() : LowInterstitialId();
    }
    if (!isNewLoadingSystem) return RewardedId();
    return tier == 0 ? HighRewardedId() : tier == 1 ? MediumRewardedId() : LowRewardedId();
}

void AdsController::OnInterstitialLoaded(std::shared_ptr<engine::FullScreenAd> ad) {
    loadingInterstitial = false;
    engine::Ref<AdsController> self(this);
    // Closing and failing to show end the same way: the app counts as free of adverts again, and a
    // replacement is requested.
    auto next = [self] {
        if (AdsController* ads = self.Get()) {
            ads->showingAd = false;
            ads->RequestInterstitial();
        }
    };
    ad->onAdFullScreenContentClosed = next;
    ad->onAdFullScreenContentFailed = [next](const engine::AdError&) { next(); };
    interstitial = std::move(ad);
}

// Rewarded adverts

bool AdsController::ShowRewarded(std::function<void()> onComplete, std::function<void()> onSkip) {
    // The caller's callback is wrapped so that a finished advert is also tracked as an event and
    // an achievement, even when the caller passed none. It runs after the advert closes, from
    // OnRewardedClosed.
    OnRewardedCompleted = [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        DataManager* data = DataManager::Instance();
        data->TrackGameEvent(EventType::WatchAds, 1);
        data->TrackingAchievement(AchievementType::WatchAds, 1);
    };
    OnRewardedSkiped = std::move(onSkip);
    // A load started here clears both callbacks: a tap with no advert ready is dropped.
    if (!IsRewardedReady()) return false;
    showingAd = true;
    engine::Ref<AdsController> self(this);
    rewarded->Show([self](const engine::AdReward&) {
        AdsController* ads = self.Get();
        if (!ads) return;
        // The reward is only noted here; OnRewardedClosed pays it out once the advert is off the
        // screen.
        ads->isRewarded = true;
        // Moving both times makes a watched rewarded advert hold back interstitials and app-open
        // adverts as well.
        ads->timeShowInter = ads->timeShowAppOpen = engine::Time::time();
        ads->canShowAppOpen = false;
    });
    return true;
}

// Not a pure query: when no advert can be shown it calls RequestRewarded, which also drops the
// stored callbacks.
bool AdsController::IsRewardedReady() {
    if (rewarded && rewarded->CanShowAd()) return true;
    RequestRewarded();
    return false;
}

void AdsController::RequestRewarded() {
    // The reward flag, both callbacks and the held advert are cleared before the loading check, so
    // this happens even when no load starts. Code that still needs a callback has to copy it
    // before calling this.
    isRewarded = false;
    OnRewardedCompleted = nullptr;
    OnRewardedSkiped = nullptr;
    rewarded = nullptr;
    if (!adRequest || loadingRewarded) return;
    loadingRewarded = true;
    LoadWaterfall(engine::AdFormat::Rewarded, 0);
}

void AdsController::OnRewardedLoaded(std::shared_ptr<engine::FullScreenAd> ad) {
    loadingRewarded = false;
    engine::Ref<AdsController> self(this);
    ad->onAdFullScreenContentClosed = [self] {
        if (AdsController* ads = self.Get()) ads->OnRewardedClosed();
    };
    ad->onAdFullScreenContentFailed = [self](const engine::AdError&) {
        AdsController* ads = self.Get();
        if (!ads) return;
        ads->showingAd = false;
        // The callback is copied before it runs, so it stays valid even if it leads to
        // RequestRewarded clearing the member.
        if (std::function<void()> skipped = ads->OnRewardedSkiped) skipped();
        ads->RequestRewarded();
    };
    // Revenue is reported for every impression, watched through or not: it pays nothing.
    ad->onAdPaid = [](const engine::AdValue& value) {
        engine::Log::Info("rewarded paid " + std::to_string(value.valueMicros) + " " + value.currencyCode);
    };
    rewarded = std::move(ad);
}

// Settles a closed advert: a reward earned runs the completion after REWARD_DELAY, otherwise the
// skip callback runs at once. Either way the next advert is requested.
void AdsController::OnRewardedClosed() {
    showingAd = false;
    if (isRewarded) {
        // The copy is needed because RequestRewarded below empties the member before the delayed
        // call runs.
        std::function<void()> completed = OnRewardedCompleted;
        Later(REWARD_DELAY, [completed](AdsController&) {
            if (completed) completed();
        });
    } else if (std::function<void()> skipped = OnRewardedSkiped) {
        skipped();
    }
    RequestRewarded();
}

// App-open adverts

void AdsController::ShowAppOpenAd() {
    // A blocked return to the app shows nothing but lifts the block, so the next return may show
    // an advert even before Update's guard time is over.
    if (!canShowAppOpen) {
        canShowAppOpen = true;
        return;
    }
    // With no advert ready, this return only starts a load; a later one can show the result.
    if (!IsAppOpenAdsReady()) return RequestAppOpen();
    showingAd = true;
    engine::Ref<AdsController> self(this);
    // Unlike the interstitial's handler, this requests no replacement. The next ShowAppOpenAd that
    // finds the used advert unable to show does so.
    auto done = [self] {
        if (AdsController* ads = self.Get()) ads->showingAd = false;
    };
    appOpenAd->onAdFullScreenContentClosed = done;
    appOpenAd->onAdFullScreenContentFailed = [done](const engine::AdError&) { done(); };
    appOpenAd->Show();
}

bool AdsController::IsAppOpenAdsReady() const {
    return appOpenAd && appOpenAd->CanShowAd();
}

void AdsController::RequestAppOpen() {
    // The held advert is dropped before the checks, so a call made during a load leaves none to
    // show until that load ends.
    appOpenAd = nullptr;
    if (!adRequest || loadingAppOpen) return;
    engine::AdsNetwork* network = Network();
    if (!network) return;
    loadingAppOpen = true;
    engine::Ref<AdsController> self(this);
    network->LoadAppOpen(AppOpenId(), engine::ScreenOrientation::Portrait, *adRequest,
                         [self](auto ad, const engine::AdError* error) {
                             AdsController* ads = self.Get();
                             if (!ads) return;
                             ads->loadingAppOpen = false;
                             // A failure is logged and not retried on a timer; the flag is already
                             // clear, so the next request can load.
                             if (error) return engine::Log::Info(error->message);
                             ads->appOpenAd = std::move(ad);
                         });
}

// Banner

void AdsController::RequestBanner() {
    // The flag covers the load and the retry delay, so ShowBanner calls in that time do not create
    // another view.
    if (!adRequest || loadingBanner) return;
    engine::AdsNetwork* network = Network();
    if (!network) return;
    // The old view is released before its pointer is replaced.
    if (banner) banner->Destroy();
    banner = network->CreateBanner(BannerId(), network->AnchoredAdaptiveBannerSize(ScreenWidth()),
                                   engine::AdPosition::Bottom);
    loadingBanner = true;
    engine::Ref<AdsController> self(this);
    banner->onBannerAdLoaded = [self] {
        AdsController* ads = self.Get();
        if (!ads) return;
        ads->loadingBanner = false;
        // A loaded banner is shown at once, with no further call needed.
        ads->ShowBanner();
    };
    banner->onBannerAdLoadFailed = [self](const engine::AdError& error) {
        AdsController* ads = self.Get();
        if (!ads) return;
        engine::Log::Info("Failed to load banner: " + error.message);
        // The failed view is released before the retry makes the next one.
        ads->DestroyBanner();
        ads->Later(ads->requestBannerDelay, [](AdsController& a) {
            // Cleared only after the delay and just before the request, which would otherwise
            // return without loading.
            a.loadingBanner = false;
            a.RequestBanner();
        });
    };
    banner->LoadAd(*adRequest);
}

void AdsController::ShowBanner() {
    if (banner) banner->Hide();
    isBannerShown = false;
    // With no view, a banner is requested instead, and its load callback comes back here to show
    // it. Until then isBannerShown stays false.
    if (!banner) return RequestBanner();
    banner->Show();
    isBannerShown = true;
}

// Keeps the view, so a later ShowBanner can show it again without a new load.
void AdsController::HideBanner() {
    if (banner) banner->Hide();
    isBannerShown = false;
}

// Releases and forgets the view, so showing a banner again takes a new request. It may be called
// with no banner.
void AdsController::DestroyBanner() {
    if (banner) banner->Destroy();
    banner = nullptr;
    isBannerShown = false;
}

}  // namespace game
