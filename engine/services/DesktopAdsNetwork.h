#pragma once

#include <memory>
#include <string>

#include "engine/services/Ads.h"
#include "engine/services/TestAdStage.h"

namespace engine {

/// The desktop stand-in of the mobile ads network: starts and loads after a seeded
/// latency, fills or fails ("No fill.") by a seeded draw, and shows full-screen adverts
/// in one overlay above everything (TestAdvertScreen) and banners as a band at the
/// bottom. How adverts end is the settings' mode.
class DesktopAdsNetwork final : public AdsNetwork {
public:
    explicit DesktopAdsNetwork(TestAdSettings settings);

    void Initialize(std::function<void()> onInitialized) override;
    void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                     AdLoadCallback callback) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                          AdLoadCallback callback) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, AdLoadCallback callback) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    /// The screen's width, and a sixth of it high.
    AdSize AnchoredAdaptiveBannerSize(int widthPixels) const override;

private:
    void Load(AdFormat format, const std::string& unitId, AdLoadCallback callback);

    std::shared_ptr<TestAdStage> stage_;
};

}  // namespace engine
