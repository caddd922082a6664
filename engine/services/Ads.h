#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The formats an ads network serves.
enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded };
enum class ScreenOrientation { Portrait, Landscape };
enum class AdPosition { Top, Bottom };

/// What a load asks for. The network needs nothing in it yet; one is made when the
/// network is ready and reused by every load.
struct AdRequest {};

struct AdError {
    std::string message;
};

/// The revenue of one impression.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// A banner's size in screen pixels.
struct AdSize {
    int width = 0;
    int height = 0;
};

/// A loaded advert that covers the screen (app open, interstitial, rewarded). It shows
/// once; its events run on the main thread, after the call that caused them returns.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdFormat format() const = 0;
    /// Loaded, not yet shown, and nothing else covers the screen.
    virtual bool CanShowAd() const = 0;
    /// Covers the screen with the advert. A rewarded one calls `onUserEarnedReward` once
    /// the player has watched it through; other formats never call it.
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward = {}) = 0;

    /// The advert was closed and the app is back.
    std::function<void()> onAdFullScreenContentClosed;
    /// The advert could not be shown (already shown, another on screen).
    std::function<void(const AdError&)> onAdFullScreenContentFailed;
    /// The advert made an impression worth `value`; says nothing of a reward.
    std::function<void(const AdValue&)> onAdPaid;
};

/// The loaded advert, or the error that stopped the load (the other is empty).
using AdLoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError* error)>;

/// A band that shows banner adverts at a fixed place on the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Takes the band off the screen for good; the view loads nothing more.
    virtual void Destroy() = 0;

    std::function<void()> onBannerAdLoaded;
    std::function<void(const AdError&)> onBannerAdLoadFailed;
};

/// A mobile ads network, as the game uses it. Every callback runs on the main thread.
class AdsNetwork {
public:
    virtual ~AdsNetwork() = default;

    /// Starts the network; `onInitialized` runs once it is ready to load.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation,
                             const AdRequest& request, AdLoadCallback callback) = 0;
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                  AdLoadCallback callback) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request,
                              AdLoadCallback callback) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    /// The size of a banner across a screen `widthPixels` wide, in the current orientation.
    virtual AdSize AnchoredAdaptiveBannerSize(int widthPixels) const = 0;
};

}  // namespace engine
