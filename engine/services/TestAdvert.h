#pragma once

#include <memory>
#include <string>

#include "engine/services/Ads.h"

namespace engine {

class TestAdStage;

/// A loaded desktop test advert of a full-screen format; it shows in the stage's overlay.
/// Shown once; the impression pays a fixed test value.
class TestAdvert final : public FullScreenAd, public std::enable_shared_from_this<TestAdvert> {
public:
    TestAdvert(AdFormat format, std::string unitId, std::shared_ptr<TestAdStage> stage);

    AdFormat format() const override { return format_; }
    bool CanShowAd() const override;
    void Show(std::function<void(const AdReward&)> onUserEarnedReward = {}) override;

private:
    void Fail(std::string message);

    AdFormat format_;
    std::string unitId_;
    std::shared_ptr<TestAdStage> stage_;
    bool shown_ = false;
};

}  // namespace engine
