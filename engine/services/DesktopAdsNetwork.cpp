/*
 * Turns every load into a delayed completion. The public load methods differ only in the format
 * they hand to the private Load, which draws outcome and delay from one shared stage and then
 * passes the caller an advert or an error. The orientation, the request and the banner position
 * have no effect here.
 */
#include "engine/services/DesktopAdsNetwork.h"

#include <utility>

#include "engine/services/TestAdvert.h"
#include "engine/services/TestBanner.h"

namespace engine {

DesktopAdsNetwork::DesktopAdsNetwork(TestAdSettings settings)
    : stage_(std::make_shared<TestAdStage>(std::move(settings))) {}

void DesktopAdsNetwork::Initialize(std::function<void()> onInitialized) {
    // The overlay is there (hidden) from the start, so "no advert" can be seen as such.
    stage_->Screen();
    TestAdStage::After(stage_->DrawLatency(), [done = std::move(onInitialized)] {
        if (done) done();
    });
}

void DesktopAdsNetwork::LoadAppOpen(const std::string& unitId, ScreenOrientation, const AdRequest&,
                                    AdLoadCallback callback) {
    Load(AdFormat::AppOpen, unitId, std::move(callback));
}

void DesktopAdsNetwork::LoadInterstitial(const std::string& unitId, const AdRequest&,
                                         AdLoadCallback callback) {
    Load(AdFormat::Interstitial, unitId, std::move(callback));
}

void DesktopAdsNetwork::LoadRewarded(const std::string& unitId, const AdRequest&, AdLoadCallback callback) {
    Load(AdFormat::Rewarded, unitId, std::move(callback));
}

void DesktopAdsNetwork::Load(AdFormat format, const std::string& unitId, AdLoadCallback callback) {
    // Drawn at the call and before the latency, so the sequence of draws follows the order of the
    // loads, not the order in which they complete.
    const bool fill = stage_->DrawFill();
    // The closure holds the stage itself and not this object, so a load in flight can still
    // complete after the network is destroyed.
    TestAdStage::After(stage_->DrawLatency(),
                       [format, unitId, fill, stage = stage_, callback = std::move(callback)] {
                           if (!callback) return;
                           if (!fill) {
                               // Lives only for the duration of the callback, which must copy
                               // whatever it wants to keep.
                               const AdError error{"No fill."};
                               callback(nullptr, &error);
                               return;
                           }
                           callback(std::make_shared<TestAdvert>(format, unitId, stage), nullptr);
                       });
}

std::unique_ptr<BannerView> DesktopAdsNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                                            AdPosition) {
    return std::make_unique<TestBanner>(unitId, size, stage_);
}

AdSize DesktopAdsNetwork::AnchoredAdaptiveBannerSize(int widthPixels) const {
    // Integer division rounds down: 1080 pixels wide gives 180 high, 1000 gives 166.
    return {widthPixels, widthPixels / 6};
}

}  // namespace engine
